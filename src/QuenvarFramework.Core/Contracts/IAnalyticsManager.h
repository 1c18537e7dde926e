#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

#include <any>

namespace QuenvarFramework {

using AnalyticsArguments = std::vector<std::pair<std::string, std::any>>;

/// Takes analytics events.
///
///     analytics->LogEvent("level_won", {{"level", 3}});
class IAnalyticsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IAnalyticsManager>& type);

    virtual void LogEvent(const std::string& eventName, const AnalyticsArguments& args = {}) = 0;
    virtual void LogPurchase(const std::string& productId, const std::string& currencyCode, double price,
                             const std::string& transactionId) = 0;
    virtual void LogFirstPurchase(const std::string& productId) = 0;
    virtual void LogRewardedVideoStarted(const std::string& placementId) = 0;
    virtual void LogFirstAdWatched(const std::string& placementId) = 0;
    virtual void LogRewardedVideoSuccess(const std::string& placementId) = 0;
    virtual void LogRewardedVideoAttemptToShow(const std::string& placementId) = 0;
    virtual void LogInterstitialWatched() = 0;
    virtual void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                                       const std::string& errorCode) = 0;
    virtual void LogLevelUp(int level) = 0;
};

} // namespace QuenvarFramework
