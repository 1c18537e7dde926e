// The facade's ads: when an interstitial is due, and the host's say on whether ads are removed.

#include "VantrelSDK/Vantrel.h"
#include "VantrelSDK/VantrelApp.h"
#include "engine/base/Format.h"
#include "engine/base/Slot.h"

#include <algorithm>

namespace VantrelSDK {
namespace {

// The facade's ad state, reached through `Slot<AdsState>()`. The two counters run apart, so a
// refused rewarded ad never brings the interstitial after a watched one any nearer.
struct AdsState {
    int interstitialAfterRewardRefusedCounter = 0;
    int interstitialAfterRewardWatchedCounter = 0;
    Delegate<bool()> adsAreRemoved;
    // Lets `IsBannerShown` return a valid reference when there is no ads module; nothing here
    // changes its value.
    StatefulEvent<bool> noBanner;
};

Ref<IAdsManager> Ads() {
    return VantrelApp::Main()->Ads();
}

std::string OrDefault(const std::string& placement) {
    return placement.empty() ? "general_ad" : placement;
}

bool AdsRemoved() {
    // Calls a copy, so the host's delegate may itself call `SetAdsRemoved` without replacing the
    // function that is running.
    const Delegate<bool()> adsAreRemoved = Slot<AdsState>().adsAreRemoved;
    return adsAreRemoved && adsAreRemoved();
}

// Without the asset, the struct's own defaults of 1 and 1 apply, so an interstitial is due every
// time. Without a wallet the country is unknown, and the default frequencies are used.
VantrelConfig::InterstitialsConfig GetInterstitialsConfig() {
    const Ref<IWalletManager> wallet = VantrelApp::Main()->Wallet();
    const std::shared_ptr<VantrelConfig> config = Vantrel::Config();
    if (!config)
        return {};
    const bool isCustom = wallet && std::ranges::count(config->customCountries, wallet->Country()) > 0;
    return isCustom ? config->customInterstitialsConfig : config->defaultInterstitialsConfig;
}

/// Only one that was shown resets its counter, so after a failure the next call tries again.
IPromise<> ShowDueInterstitial(const std::string& placement, int AdsState::*counter) {
    return Vantrel::ShowInterstitial(placement).Then([counter] { Slot<AdsState>().*counter = 0; });
}

} // namespace

IPromise<bool> Vantrel::ShowRewardedAd(const std::string& placement, bool showInterstitialAfter) {
    const Ref<IAdsManager> ads = Ads();
    if (!ads)
        return Promise<bool>::Resolved(false);

    // Taken before the ad starts. A frequency of 0 stands for "no interstitial after this one",
    // and the short circuit below then leaves the counter untouched.
    const int frequency = showInterstitialAfter ? GetInterstitialsConfig().adFrequencyAfterRewardedAd : 0;
    const auto result = Promise<bool>::Create();
    ads->ShowRewardedWithLoadingWindow(OrDefault(placement)).Always([placement, frequency, result](bool rewarded) {
        if (frequency <= 0 || ++Slot<AdsState>().interstitialAfterRewardWatchedCounter < frequency)
            return result.Resolve(rewarded);
        // `Always` passes `rewarded` on even when the interstitial is rejected, for instance
        // because ads are removed; the counter then stays due.
        ShowDueInterstitial(placement, &AdsState::interstitialAfterRewardWatchedCounter).Always([result, rewarded] {
            result.Resolve(rewarded);
        });
    });
    return result;
}

IPromise<> Vantrel::ShowInterstitial(const std::string& placement) {
    if (AdsRemoved())
        return Promise<>::Rejected(MakeError("Ads are removed!"));
    if (const Ref<IAdsManager> ads = Ads())
        return ads->ShowInterstitial(OrDefault(placement));
    return Promise<>::Rejected(MakeError(ErrorKind::InvalidOperation, "Vantrel has no IAdsManager module"));
}

IPromise<> Vantrel::ShowInterstitialAfterRewardedAdRefused(const std::string& placement) {
    const int frequency = GetInterstitialsConfig().adFrequencyAfterRewardedAdRefused;
    if (frequency <= 0)
        return Promise<>::Rejected(MakeError("Frequency counter is zero. Skipping..."));
    // With a frequency of 3, the first two calls are rejected as 1/3 and 2/3, and the third shows.
    // If that show fails, the counter stays at 3, and the next call, at 4, tries again.
    const int count = ++Slot<AdsState>().interstitialAfterRewardRefusedCounter;
    if (count < frequency)
        return Promise<>::Rejected(
            MakeError(Format("Frequency counter is in progress. {0}/{1}. Skipping...", count, frequency)));
    return ShowDueInterstitial(placement, &AdsState::interstitialAfterRewardRefusedCounter);
}

bool Vantrel::IsRewardedReady() {
    const Ref<IAdsManager> ads = Ads();
    return ads && ads->IsRewardedReady();
}

void Vantrel::SetBannerShown(bool shown) {
    if (const Ref<IAdsManager> ads = Ads())
        ads->SetBannerShown(!AdsRemoved() && shown);
}

const IStatefulEvent<bool>& Vantrel::IsBannerShown() {
    if (const Ref<IAdsManager> ads = Ads())
        return ads->BannerShown();
    return Slot<AdsState>().noBanner;
}

// The new delegate is stored before it is asked, so a banner on the screen goes at once if ads are
// already removed. A delegate that starts to say so later takes effect at the next use.
void Vantrel::SetAdsRemoved(Delegate<bool()> adsAreRemoved) {
    Slot<AdsState>().adsAreRemoved = std::move(adsAreRemoved);
    if (AdsRemoved())
        SetBannerShown(false);
}

} // namespace VantrelSDK
