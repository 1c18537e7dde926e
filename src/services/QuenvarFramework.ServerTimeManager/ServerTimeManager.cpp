/*
 * Gives the current time from the device's clock, as promises that are already resolved and as an
 * event that holds the current Unix second. `Refresh` updates that event on each frame and
 * whenever `Now` is called, so the countdown in `GetSecondsLeft` is current between frames too.
 */
#include "services/QuenvarFramework.ServerTimeManager/ServerTimeManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void ServerTimeManager::Describe(TypeBuilder<ServerTimeManager>& type) {
    type.Namespace("QuenvarFramework.ServerTime")
        .Base<BehaviourModule>()
        .Implements<IServerTime>()
        .Declare(DefaultModule{})
        .Declare(DisallowCustomModuleBehaviours{});
}

IPromise<std::int64_t> ServerTimeManager::GetUnixNow() {
    return Promise<std::int64_t>::Resolved(Time::UtcNow().UnixSeconds());
}

const IStatefulEvent<std::int64_t>& ServerTimeManager::Now() {
    Refresh();
    return now_;
}

IPromise<DateTime> ServerTimeManager::GetNow() {
    const DateTime utc = Time::UtcNow();
    // The result is local time, whereas the Unix values elsewhere in this class are UTC.
    return Promise<DateTime>::Resolved(utc + utc.LocalOffset());
}

std::int64_t ServerTimeManager::GetSecondsLeft(std::int64_t timeStamp) {
    // The subtraction saturates, so extreme time stamps cannot overflow. With the clock at 130, a
    // stamp of 150 gives 20 and a stamp of 100 gives -30, which becomes 0.
    return std::max<std::int64_t>(SaturatingSubtract(timeStamp, Now().Value()), 0);
}

void ServerTimeManager::Refresh() {
    // Before initialisation the event keeps the value it has, even when `Now` is called.
    if (!Initialized())
        return;
    // Comparing first means the value is set at most once for each new second, not on every frame.
    if (const std::int64_t second = Time::UtcNow().UnixSeconds(); second != now_.Value())
        now_.SetValue(second);
}

} // namespace QuenvarFramework
