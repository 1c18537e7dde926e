#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/SharedData/AdResults.h"
#include "QuenvarFramework.Core/StatefulEvent.h"

namespace QuenvarFramework {

/// Rewarded, interstitial and banner ads. A placement identifier is any text that the caller chooses; the events
/// that carry a text carry that one. Everything happens on the main thread.
class IAdsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IAdsManager>& type);

    virtual const IStatefulEvent<bool>& BannerShown() const = 0;

    virtual Event<const std::string&>& OnRewardedShowStarted() = 0;
    virtual Event<>& OnRewardedAdLoaded() = 0;

    /// The reward has been earned.
    virtual Event<const std::string&>& OnRewardedSuccessfully() = 0;
    virtual Event<const std::string&>& OnRewardedClosed() = 0;
    virtual Event<const std::string&>& OnRewardedAttemptToShow() = 0;

    /// A rewarded ad has begun to load.
    virtual Event<>& OnRewardedAdRequested() = 0;
    virtual Event<>& OnRewardedAdLoadingFailed() = 0;
    virtual Event<const RewardedAdErrorArgs&>& OnRewardedError() = 0;
    virtual Event<>& OnInterstitialWatched() = 0;

    virtual bool IsRewardedReady() = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) = 0;

    /// Shows a loading window while no ad is ready. True exactly when the reward has been earned.
    virtual IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) = 0;

    /// Resolves when the ad has closed; rejects when none is ready.
    virtual IPromise<> ShowInterstitial(const std::string& placementId) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsBannerEnabled() const = 0;
};

} // namespace QuenvarFramework
