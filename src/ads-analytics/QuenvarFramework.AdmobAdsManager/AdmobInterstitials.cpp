/*
 * Loads interstitials one at a time into a queue and shows them from its front. Each ad carries an
 * id, by which its callbacks are matched to the load or the show they belong to. A show, a failed
 * show and a close each ask for another load, and a failed load asks again after a delay.
 */
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobAdsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"

namespace QuenvarFramework {
namespace {

IPromise<> NotReady() {
    return Promise<>::Rejected(MakeError("Interstitial not ready"));
}

} // namespace

void AdmobAdsManager::TryAddInterstitialToCache() {
    // With a cache size of 3, two ads ready and none loading, a load starts; with three ready, or
    // one under way, nothing happens.
    if (loadingInterstitialAd_.object || std::ssize(loadedInterstitialAds_) >= Settings()->interstitialCacheSize)
        return;

    // Ids start at 1, so the 0 of an empty slot matches no callback.
    const AdId id = ++lastAdId_;
    Platform::AdCallbacks callbacks;
    // The answer of a load that has timed out is not taken for that of the load after it.
    callbacks.onLoaded = OnMainThread([this, id] {
        if (loadingInterstitialAd_.id == id)
            HandleInterstitialAdLoaded();
    });
    // Shared by the library's failure and the timeout. Whichever comes first empties the slot, and
    // the other then finds a different id and does nothing.
    const auto failed = [this, id](const std::string& message) {
        if (loadingInterstitialAd_.id == id)
            HandleInterstitialAdFailedToLoad(message);
    };
    callbacks.onFailedToLoad = OnMainThread<const std::string&>(failed);
    callbacks.onFailedToShow = OnMainThread<const std::string&>(
        [this, id](const std::string& message) { HandleInterstitialAdFailedToShow(id, message); });
    callbacks.onClosed = OnMainThread([this, id] { HandleInterstitialAdClosed(id); });

    // The slot is filled before `Load`, so that even a prompt answer finds its id there.
    loadingInterstitialAd_ = {
        id, Slot<Platform::AdsLibrary>().CreateInterstitial(GetConfig().interstitialUnitId, callbacks)};
    loadingInterstitialAd_.object->Load();
    ArmLoadTimeout(failed);
    Log(Format("Admob Ads Manager: Adding interstitial ad to the cache... Current cache size: {0}",
               loadedInterstitialAds_.size()));
}

// Unlike the rewarded cache, this one does not fill itself: it gains an ad with each show and each close.
void AdmobAdsManager::HandleInterstitialAdLoaded() {
    if (loadingInterstitialAd_.object)
        loadedInterstitialAds_.push_back(std::exchange(loadingInterstitialAd_, {}));
    Log(Format("Admob Ads Manager: Loaded interstitial. Cache size: {0}", loadedInterstitialAds_.size()));
}

void AdmobAdsManager::HandleInterstitialAdFailedToLoad(const std::string& message) {
    Log("Admob Ads Manager: Failed to load interstitial ad: " + message);
    // Emptied before the wait, so a show or a close may start a load meanwhile; the delayed call
    // then finds the slot taken and returns.
    loadingInterstitialAd_ = {};
    GetApp()
        ->Timer()
        ->WaitForUnscaled(Settings()->loadDelayAfterLoadingFailure)
        .Done(Bind(this, &AdmobAdsManager::TryAddInterstitialToCache));
}

IPromise<> AdmobAdsManager::ShowInterstitial(const std::string& /*placementId*/) {
    if (loadedInterstitialAds_.empty())
        return NotReady();

    Promise<> replaced;
    const IPromise<> shown = PresentInterstitial(replaced);
    TryAddInterstitialToCache();
    // Rejected last, when the new show is stored and the next load begun, since a handler may ask
    // for another interstitial.
    if (replaced)
        replaced.Reject(MakeError("Interstitial was replaced by another"));
    return shown;
}

// Only an ad that really shows takes the place of the one on the screen; its promise goes to `replaced`.
IPromise<> AdmobAdsManager::PresentInterstitial(Promise<>& replaced) {
    try {
        GetApp()->Boot()->IgnoreNextPauseEvent();
        // Taken off the queue before it is checked, so an ad that is no longer loaded is dropped
        // and not offered again.
        Ad ad = std::move(loadedInterstitialAds_.front());
        loadedInterstitialAds_.pop_front();
        if (!ad.object->IsLoaded()) {
            Engine::Log::Info("interstitial not yet loaded!");
            return NotReady();
        }
        ad.object->Show();
        // Reached only if `Show` has not thrown; otherwise the earlier show keeps its place and
        // its promise. With no earlier show, `replaced` stays empty.
        replaced = std::exchange(interstitialShow_, {std::move(ad), Promise<>::Create()}).promise;
        return interstitialShow_.promise;
    } catch (...) {
        const ErrorPtr error = CurrentError();
        Engine::Log::Exception(error);
        return Promise<>::Rejected(error);
    }
}

void AdmobAdsManager::HandleInterstitialAdFailedToShow(AdId ad, const std::string& message) {
    TryAddInterstitialToCache();
    if (const Promise<> promise = TakeInterstitialPromise(ad))
        promise.Reject(MakeError(message));
}

void AdmobAdsManager::HandleInterstitialAdClosed(AdId ad) {
    // The promise is looked up after the wait, since another show may have taken over during that
    // frame. A replaced ad then finds none, but still raises the event and asks for a load.
    GetApp()->Timer()->WaitForNextFrame().Done(Guard(this, [this, ad] {
        if (const Promise<> promise = TakeInterstitialPromise(ad))
            promise.Resolve();
        OnInterstitialWatched().Raise();
        TryAddInterstitialToCache();
    }));
}

// Empties the show as it hands over the promise, so each show is answered once and its ad object
// is released. For an ad that is no longer current, the result is null.
Promise<> AdmobAdsManager::TakeInterstitialPromise(AdId ad) {
    return interstitialShow_.ad.id == ad ? std::exchange(interstitialShow_, {}).promise : nullptr;
}

} // namespace QuenvarFramework
