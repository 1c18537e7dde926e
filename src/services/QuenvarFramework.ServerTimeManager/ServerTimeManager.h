#pragma once

#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

/// The default `IServerTime`. It asks no server: it follows the device's clock, backwards too.
class ServerTimeManager final : public BehaviourModule, public IServerTime {
public:
    static void Describe(TypeBuilder<ServerTimeManager>& type);

    IPromise<std::int64_t> GetUnixNow() override;
    const IStatefulEvent<std::int64_t>& Now() override;
    IPromise<DateTime> GetNow() override;
    std::int64_t GetSecondsLeft(std::int64_t timeStamp) override;

private:
    void OnFrame() override { Refresh(); }
    void Refresh();

    StatefulEvent<std::int64_t> now_;
};

} // namespace QuenvarFramework
