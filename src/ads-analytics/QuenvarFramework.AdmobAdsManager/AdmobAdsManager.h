#pragma once

#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Promises/Dispatcher.h"
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobConfig.h"
#include "ads-analytics/QuenvarFramework.Ads/AdsManagerBase.h"
#include "platform/ads/AdsLibrary.h"

#include <deque>

namespace QuenvarFramework {

/// The module that talks to the ads library. It keeps rewarded ads and interstitials loaded, one load of each kind at a
/// time, and turns the library's callbacks into promises and events on the main thread. A load that the library has not
/// answered within `loadTimeout` has failed, and is retried like any other; should its answer come later, it is
/// ignored.
///
/// A show that a second one of its kind replaces ends at once: a rewarded one as `Canceled`, unless its reward was
/// earned, and an interstitial with a rejection. In the editor nothing loads, and a rewarded show succeeds at once.
class AdmobAdsManager : public AdsManagerBase {
public:
    AdmobAdsManager() = default;
    explicit AdmobAdsManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<AdmobAdsManager>& type);

    bool IsRewardedReady() override;
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;

    bool IsInterstitialReady() override { return !loadedInterstitialAds_.empty(); }
    IPromise<> ShowInterstitial(const std::string& placementId) override;

    bool IsBannerEnabled() const override { return Settings()->showBanner; }
    void SetBannerShown(bool shown) override;

    /// A banner has been created, or the player has opened its ad.
    Event<>& OnBannerStateChanged() { return bannerStateChanged_; }

    /// Takes its ads off the screen. Shows under way stay unanswered, like everything else of the application.
    void Unload() override;

protected:
    IPromise<> GetInitPromise() override;

private:
    using AdsConfig = AdmobConfig::AdsConfig;

    /// Callbacks name their ad by this, since one may arrive when another ad has taken its place.
    using AdId = int;

    struct Ad {
        AdId id = 0;
        std::unique_ptr<Platform::FullScreenAd> object;
    };

    struct RewardedShow {
        Ad ad;
        Promise<RewardedShowResult> promise;
        bool rewardEarned = false;
    };

    struct InterstitialShow {
        Ad ad;
        Promise<> promise;
    };

    /// Throws without a configuration.
    std::shared_ptr<const AdmobConfig> Settings() const;
    AdsConfig GetConfig() const;

    /// A callback for the ads library, which runs `handler` on the main thread if this module still exists.
    /// The timer may be unloaded at any moment, so the library's thread reaches it only through the dispatcher.
    template <class... Args, class Handler>
    Action<Args...> OnMainThread(Handler handler) {
        const Action<Args...> enqueue = Guard(this, [this, handler](Args... args) {
            GetApp()->Timer()->WaitForMainThread().Done(Guard(this, [handler, args...] { handler(args...); }));
        });
        return [enqueue](Args... args) { Dispatcher::RunOnMainThread([enqueue, args...] { enqueue(args...); }); };
    }

    /// Calls `fail` with a message once the configured time for a load is up. `fail` must ignore a load that has ended.
    void ArmLoadTimeout(const Action<const std::string&>& fail);

    void TryAddRewardedToCache();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(AdId ad, const std::string& message);
    void HandleUserEarnedReward(AdId ad);
    void HandleRewardedAdClosed(AdId ad);
    void LoadingRewardedAd_OnAdFailedToLoad(const std::string& message);
    void LoadingRewardedAd_OnAdFailedToShow(const std::string& message);
    void PresentRewarded();
    void TryResolveRewardedPromise(AdId ad, RewardedShowResult result);
    void EndRewardedShow(RewardedShowResult result);
    bool IsRewardedShowOf(AdId ad) const { return rewardedShow_.promise && rewardedShow_.ad.id == ad; }

    void TryAddInterstitialToCache();
    void HandleInterstitialAdLoaded();
    void HandleInterstitialAdFailedToLoad(const std::string& message);
    void HandleInterstitialAdFailedToShow(AdId ad, const std::string& message);
    void HandleInterstitialAdClosed(AdId ad);
    IPromise<> PresentInterstitial(Promise<>& replaced);
    Promise<> TakeInterstitialPromise(AdId ad);

    void TryInitBanner();
    Platform::BannerEdge GetBannerPosition() const;
    void Banner_OnAdFailedToLoad();
    void Banner_OnAdOpening();

    AdId lastAdId_ = 0;

    std::deque<Ad> readyRewardedAds_;
    Ad loadingRewardedAd_;
    RewardedShow rewardedShow_;
    std::string currentPlacementId_;

    std::deque<Ad> loadedInterstitialAds_;
    Ad loadingInterstitialAd_;
    InterstitialShow interstitialShow_;

    std::unique_ptr<Platform::BannerAd> banner_;
    Event<> bannerStateChanged_;
};

} // namespace QuenvarFramework
