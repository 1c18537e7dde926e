/*
 * Holds the settings for notifications: a list of come-back entries, a default channel, a minimum
 * delay and two default icons. The fields are private and filled through reflection, and the rest
 * of the program reads them through the const getters.
 */
#pragma once

#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "services/QuenvarFramework.Notifications/Notification.h"

namespace QuenvarFramework {

/// The configuration of a host's notifications module, which decides what these values mean.
class NotificationsConfig : public ModuleConfig {
public:
    struct ComeBackNotification {
        static void Describe(TypeBuilder<ComeBackNotification>& type);

        int hours = 0;
        NotificationLink notification;
    };

    static void Describe(TypeBuilder<NotificationsConfig>& type);

    // The three getters that return references point into this object, so they are valid only
    // while the config lives.
    const std::vector<ComeBackNotification>& GetComeBackNotifications() const { return comeBackNotifications_; }
    std::shared_ptr<NotificationChannel> MainChannel() const { return defaultChannel_.Value(); }
    int MinSecondsUntilFirstNotification() const { return minSecondsUntilFirstNotification_; }
    const std::string& DefaultSmallIcon() const { return defaultSmallIcon_; }
    const std::string& DefaultLargeIcon() const { return defaultLargeIcon_; }

private:
    std::vector<ComeBackNotification> comeBackNotifications_;
    NotificationChannelLink defaultChannel_;
    // These defaults hold where the data sets no value; 300 seconds is five minutes.
    int minSecondsUntilFirstNotification_ = 300;
    std::string defaultSmallIcon_ = "icon_small";
    std::string defaultLargeIcon_ = "icon_large";
};

} // namespace QuenvarFramework
