/*
 * Describes the notification settings and their nested come-back entries for reflection, so that
 * field names in the data map to members.
 */
#include "services/QuenvarFramework.Notifications/NotificationsConfig.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void NotificationsConfig::ComeBackNotification::Describe(TypeBuilder<ComeBackNotification>& type) {
    type.Field("hours", &ComeBackNotification::hours).Field("notification", &ComeBackNotification::notification);
}

// As a static member this can take pointers to the private fields. The described names drop the
// trailing underscore, so the two spellings must be kept in step by hand.
void NotificationsConfig::Describe(TypeBuilder<NotificationsConfig>& type) {
    type.Namespace("QuenvarFramework.Notifications")
        .Base<ModuleConfig>()
        .Field("comeBackNotifications", &NotificationsConfig::comeBackNotifications_)
        .Field("defaultChannel", &NotificationsConfig::defaultChannel_)
        .Field("minSecondsUntilFirstNotification", &NotificationsConfig::minSecondsUntilFirstNotification_)
        .Field("defaultSmallIcon", &NotificationsConfig::defaultSmallIcon_)
        .Field("defaultLargeIcon", &NotificationsConfig::defaultLargeIcon_);
}

} // namespace QuenvarFramework
