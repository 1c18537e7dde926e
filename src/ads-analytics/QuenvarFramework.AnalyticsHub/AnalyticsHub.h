#pragma once

#include "QuenvarFramework.Core/Contracts/IAnalyticsManager.h"
#include "QuenvarFramework.Core/Modules/CompositeModule.h"

namespace QuenvarFramework {

/// The analytics module. It logs every call and passes it on to the wrappers on its child objects, in their order;
/// what one of them throws ends that and reaches the caller. It adds a "first" call to a device's first purchase and
/// first watched ad, and reports the ads module's events by itself.
class AnalyticsHub : public CompositeModule, public IAnalyticsManager {
public:
    static constexpr const char* WATCHED_AD = "WatchedAd";
    static constexpr const char* MADE_PURCHASE = "MadePurchase";

    static void Describe(TypeBuilder<AnalyticsHub>& type);

    void LogEvent(const std::string& eventName, const AnalyticsArguments& args = {}) override;
    void LogPurchase(const std::string& productId, const std::string& currencyCode, double price,
                     const std::string& transactionId) override;
    void LogFirstPurchase(const std::string& productId) override;
    void LogRewardedVideoStarted(const std::string& placementId) override;
    void LogFirstAdWatched(const std::string& placementId) override;
    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogRewardedVideoAttemptToShow(const std::string& placementId) override;
    void LogInterstitialWatched() override;
    void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                               const std::string& errorCode) override;
    void LogLevelUp(int level) override;

protected:
    void OnInit() override;

private:
    using FirstTimeCall = void (AnalyticsHub::*)(const std::string&);

    void ReportIfFirst(const char* key, FirstTimeCall call, const std::string& argument);

    template <class Operation, class... Args>
    void Forward(Operation operation, const Args&... args);
};

} // namespace QuenvarFramework
