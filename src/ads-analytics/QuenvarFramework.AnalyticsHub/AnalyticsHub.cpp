/*
 * Passes each analytics call on to every analytics submodule, after writing it to the log. Calls
 * come from game code through the IAnalyticsManager interface, and from the ad manager's events,
 * which OnInit connects to the same methods. First-time events are sent once per installation's
 * stored preferences, with the mark kept by ReportIfFirst.
 */
#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsHub.h"

#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/storage/Preferences.h"

namespace QuenvarFramework {

void AnalyticsHub::Describe(TypeBuilder<AnalyticsHub>& type) {
    type.Namespace("QuenvarFramework.AnalyticsHub").Base<CompositeModule>().Implements<IAnalyticsManager>();
}

void AnalyticsHub::OnInit() {
    // The ad manager is optional: without one the hub still serves direct calls.
    const Ref<IAdsManager> ads = GetApp()->GetModule<IAdsManager>();
    if (!ads)
        return;
    ads->OnRewardedShowStarted().Subscribe(Bind(this, &AnalyticsHub::LogRewardedVideoStarted));
    ads->OnRewardedSuccessfully().Subscribe(Bind(this, &AnalyticsHub::LogRewardedVideoSuccess));
    ads->OnRewardedAttemptToShow().Subscribe(Bind(this, &AnalyticsHub::LogRewardedVideoAttemptToShow));
    ads->OnInterstitialWatched().Subscribe(Bind(this, &AnalyticsHub::LogInterstitialWatched));
    // Needs a lambda because the event carries one struct while the method takes three strings.
    // The error message goes into the parameter called errorCode.
    ads->OnRewardedError().Subscribe(Guard(this, [this](const RewardedAdErrorArgs& args) {
        LogRewardedVideoError(args.placementId, args.errorType, args.errorMessage);
    }));
}

template <class Operation, class... Args>
void AnalyticsHub::Forward(Operation operation, const Args&... args) {
    // Each submodule gets the same arguments, in the order of the submodules. With none, the call
    // ends in the log only.
    for (const Ref<IAnalyticsManager>& wrapper : GetSubmodules<IAnalyticsManager>())
        ((*wrapper).*operation)(args...);
}

void AnalyticsHub::ReportIfFirst(const char* key, FirstTimeCall call, const std::string& argument) {
    Preferences& preferences = Slot<Preferences>();
    // Only the key's presence matters, not its value.
    if (preferences.HasKey(key))
        return;
    (this->*call)(argument);
    // Stored after the call, so that a call that throws leaves the event unmarked and it is tried
    // again next time. Saving at once keeps the mark if the application ends soon after.
    preferences.SetInt(key, 1);
    preferences.Save();
}

void AnalyticsHub::LogEvent(const std::string& eventName, const AnalyticsArguments& args) {
    Log::Info("ANALYTICS EVENT: " + eventName);
    Forward(&IAnalyticsManager::LogEvent, eventName, args);
}

void AnalyticsHub::LogPurchase(const std::string& productId, const std::string& currencyCode, double price,
                               const std::string& transactionId) {
    Log::Info("ANALYTICS PURCHASE EVENT: " + productId);
    // The first purchase is sent as both events, the first-time one before the ordinary one. Three
    // purchases on fresh preferences give one LogFirstPurchase and three LogPurchase calls.
    ReportIfFirst(MADE_PURCHASE, &AnalyticsHub::LogFirstPurchase, productId);
    Forward(&IAnalyticsManager::LogPurchase, productId, currencyCode, price, transactionId);
}

// A direct call neither checks nor sets the stored mark; only the way through ReportIfFirst does.
void AnalyticsHub::LogFirstPurchase(const std::string& productId) {
    Log::Info("ANALYTICS FIRST PURCHASE EVENT: " + productId);
    Forward(&IAnalyticsManager::LogFirstPurchase, productId);
}

void AnalyticsHub::LogRewardedVideoStarted(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED STARTED: " + placementId);
    Forward(&IAnalyticsManager::LogRewardedVideoStarted, placementId);
}

void AnalyticsHub::LogFirstAdWatched(const std::string& placementId) {
    Log::Info("ANALYTICS FIRST REWARDED SUCCESS: " + placementId);
    Forward(&IAnalyticsManager::LogFirstAdWatched, placementId);
}

void AnalyticsHub::LogRewardedVideoSuccess(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED SUCCESS: " + placementId);
    // Uses its own key, so the first watched ad and the first purchase are marked independently.
    ReportIfFirst(WATCHED_AD, &AnalyticsHub::LogFirstAdWatched, placementId);
    Forward(&IAnalyticsManager::LogRewardedVideoSuccess, placementId);
}

void AnalyticsHub::LogRewardedVideoAttemptToShow(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED ATTEMPT: " + placementId);
    Forward(&IAnalyticsManager::LogRewardedVideoAttemptToShow, placementId);
}

void AnalyticsHub::LogInterstitialWatched() {
    Log::Info("ANALYTICS INTERSTITIAL WATCHED");
    Forward(&IAnalyticsManager::LogInterstitialWatched);
}

void AnalyticsHub::LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                                         const std::string& errorCode) {
    Log::Info("ANALYTICS REWARDED ERROR: " + placementId);
    Forward(&IAnalyticsManager::LogRewardedVideoError, placementId, errorType, errorCode);
}

void AnalyticsHub::LogLevelUp(int level) {
    Log::Info(Format("ANALYTICS LEVEL UP: {0}", level));
    Forward(&IAnalyticsManager::LogLevelUp, level);
}

} // namespace QuenvarFramework
