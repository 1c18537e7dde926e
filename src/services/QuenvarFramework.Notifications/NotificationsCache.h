#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// What a notifications module keeps between runs: the number that the platform gave each scheduled notification.
struct NotificationsCache {
    struct NotificationCache {
        static void Describe(TypeBuilder<NotificationCache>& type);

        std::string notificationId;
        int id = 0;
    };

    static void Describe(TypeBuilder<NotificationsCache>& type);

    /// Gives -1 and false for an identifier without an entry.
    bool TryGetId(std::string_view notificationId, int& id) const;

    /// The entry goes to the end, in place of any earlier one.
    void SetId(std::string notificationId, int id);

    bool enabled = true;
    std::vector<NotificationCache> notifications;
};

} // namespace QuenvarFramework
