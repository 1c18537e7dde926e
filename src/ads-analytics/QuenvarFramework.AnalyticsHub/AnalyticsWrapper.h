#pragma once

#include "QuenvarFramework.Core/Contracts/IAnalyticsManager.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

/// The base of a component below the hub that stands for one outside service. It sends nothing; a wrapper overrides
/// the operations that its service is told of.
class AnalyticsWrapper : public BehaviourModule, public IAnalyticsManager {
public:
    static void Describe(TypeBuilder<AnalyticsWrapper>& type) {
        type.Base<BehaviourModule>().Implements<IAnalyticsManager>();
    }

    void LogEvent(const std::string&, const AnalyticsArguments&) override {}
    void LogPurchase(const std::string&, const std::string&, double, const std::string&) override {}
    void LogFirstPurchase(const std::string&) override {}
    void LogRewardedVideoStarted(const std::string&) override {}
    void LogFirstAdWatched(const std::string&) override {}
    void LogRewardedVideoSuccess(const std::string&) override {}
    void LogRewardedVideoAttemptToShow(const std::string&) override {}
    void LogInterstitialWatched() override {}
    void LogRewardedVideoError(const std::string&, const std::string&, const std::string&) override {}
    void LogLevelUp(int) override {}
};

} // namespace QuenvarFramework
