/*
 * Keeps a small list that maps notification identifiers to numbers, and describes it for
 * reflection. Lookups scan the list from the front, and `SetId` keeps at most one entry for the
 * identifier it stores.
 */
#include "services/QuenvarFramework.Notifications/NotificationsCache.h"

#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace QuenvarFramework {

void NotificationsCache::NotificationCache::Describe(TypeBuilder<NotificationCache>& type) {
    type.Field("notificationId", &NotificationCache::notificationId).Field("id", &NotificationCache::id);
}

void NotificationsCache::Describe(TypeBuilder<NotificationsCache>& type) {
    type.Namespace("QuenvarFramework.Notifications")
        .Field("enabled", &NotificationsCache::enabled)
        .Field("notifications", &NotificationsCache::notifications);
}

bool NotificationsCache::TryGetId(std::string_view notificationId, int& id) const {
    const auto found = std::ranges::find(notifications, notificationId, &NotificationCache::notificationId);
    // `id` is written on failure too, so a caller's earlier value does not survive a miss.
    id = found == notifications.end() ? -1 : found->id;
    return found != notifications.end();
}

void NotificationsCache::SetId(std::string notificationId, int id) {
    // This has to come before the push, which moves from `notificationId` while the predicate
    // still reads it. Setting "a" to 7 in a list of a=3, b=4 leaves b=4, a=7.
    std::erase_if(notifications,
                  [&](const NotificationCache& entry) { return entry.notificationId == notificationId; });
    notifications.push_back({std::move(notificationId), id});
}

} // namespace QuenvarFramework
