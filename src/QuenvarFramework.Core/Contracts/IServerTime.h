#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/StatefulEvent.h"
#include "engine/base/DateTime.h"

namespace QuenvarFramework {

/// The current time, in whole Unix seconds.
class IServerTime : public virtual IModule {
public:
    static void Describe(TypeBuilder<IServerTime>& type);

    /// Answers before the module has initialised too.
    virtual IPromise<std::int64_t> GetUnixNow() = 0;

    /// 0 until the module has initialised; then it changes once a second. Asking for it may publish a new second.
    virtual const IStatefulEvent<std::int64_t>& Now() = 0;

    /// What a wall clock in the device's time zone shows.
    virtual IPromise<DateTime> GetNow() = 0;

    /// Never negative.
    virtual std::int64_t GetSecondsLeft(std::int64_t timeStamp) = 0;
};

} // namespace QuenvarFramework
