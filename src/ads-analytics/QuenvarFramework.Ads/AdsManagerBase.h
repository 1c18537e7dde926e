/*
 * Gives ad managers one shared set of event objects, so that a concrete manager only adds the
 * loading and showing. Listeners subscribe through the accessors, and managers raise the events
 * through the same accessors because the event members are private. The banner flag differs:
 * derived classes write it directly, while others get a read-only view.
 */
#pragma once

#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

/// The events and the banner flag that every ad manager keeps.
class AdsManagerBase : public Module, public IAdsManager {
public:
    static void Describe(TypeBuilder<AdsManagerBase>& type) { type.Base<Module>().Implements<IAdsManager>(); }

    const IStatefulEvent<bool>& BannerShown() const final { return bannerShown_; }

    // Returns the event itself, not a copy, so a subscription made here hears what the manager
    // raises later.
    Event<const std::string&>& OnRewardedShowStarted() final { return rewardedShowStarted_; }
    Event<>& OnRewardedAdLoaded() final { return rewardedAdLoaded_; }
    Event<const std::string&>& OnRewardedSuccessfully() final { return rewardedSuccessfully_; }
    Event<const std::string&>& OnRewardedClosed() final { return rewardedClosed_; }
    Event<const std::string&>& OnRewardedAttemptToShow() final { return rewardedAttemptToShow_; }
    Event<>& OnRewardedAdRequested() final { return rewardedAdRequested_; }
    Event<>& OnRewardedAdLoadingFailed() final { return rewardedAdLoadingFailed_; }
    Event<const RewardedAdErrorArgs&>& OnRewardedError() final { return rewardedError_; }
    Event<>& OnInterstitialWatched() final { return interstitialWatched_; }

protected:
    // Protected because derived classes set it, as AdsMediator does with its managers' values.
    StatefulEvent<bool> bannerShown_;

private:
    Event<const std::string&> rewardedShowStarted_;
    Event<> rewardedAdLoaded_;
    Event<const std::string&> rewardedSuccessfully_;
    Event<const std::string&> rewardedClosed_;
    Event<const std::string&> rewardedAttemptToShow_;
    Event<> rewardedAdRequested_;
    Event<> rewardedAdLoadingFailed_;
    Event<const RewardedAdErrorArgs&> rewardedError_;
    Event<> interstitialWatched_;
};

} // namespace QuenvarFramework
