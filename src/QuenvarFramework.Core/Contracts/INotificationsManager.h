#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

class ILink;

/// Reminders that the device shows after a delay. The host supplies the module, if it wants one; callers do nothing
/// without it. An empty `extraId` is none.
class INotificationsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<INotificationsManager>& type);

    /// `notificationLink` leads to a `Notification` asset.
    virtual void Schedule(const ILink& notificationLink, std::int64_t secondsDelay, const std::string& extraId) = 0;

    /// The title and the message are localization keys.
    virtual void ScheduleDefault(const std::string& titleKey, const std::string& messageKey, std::int64_t secondsDelay,
                                 const std::string& extraId) = 0;

    virtual void Cancel(const ILink& notificationLink, const std::string& extraId) = 0;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace QuenvarFramework
