/*
 * Keeps a queue of loaded rewarded ads, filled by one load at a time, and shows them from the
 * front, one show at a time. Callbacks that change state carry the id of their ad, so an answer
 * that belongs to a finished load or show matches nothing and is dropped. A load goes from the
 * loading slot to the queue, and from there into rewardedShow_ when a caller asks for a show. A
 * started show ends in EndRewardedShow, which settles the caller's promise, raises the events and
 * asks for the next load.
 */
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobAdsManager.h"
#include "ads-analytics/QuenvarFramework.Ads/AdLoadingWindow.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {

// ---- Loading

bool AdmobAdsManager::IsRewardedReady() {
    // The editor is ready even with an empty queue, because ShowRewarded succeeds there without an
    // ad.
    return Slot<Device>().IsEditor() || !readyRewardedAds_.empty();
}

void AdmobAdsManager::TryAddRewardedToCache() {
    // The ad on the screen has already left the queue and does not count. With a cache size of 2
    // and one ad waiting, a show empties the queue, and two loads follow one after the other.
    if (loadingRewardedAd_.object || std::ssize(readyRewardedAds_) >= Settings()->rewardedCacheSize)
        return;

    const AdId id = ++lastAdId_;
    Platform::AdCallbacks callbacks;
    // The answer of a load that has timed out is not taken for that of the load after it.
    callbacks.onLoaded = OnMainThread([this, id] {
        if (loadingRewardedAd_.id == id)
            HandleRewardedAdLoaded();
    });
    // Shared by the library's failure callback and the load timeout. Whichever comes first clears
    // the loading slot, so the other no longer finds its id and a single failure is handled once.
    const auto failed = [this, id](const std::string& message) {
        if (loadingRewardedAd_.id != id)
            return;
        // Clears the slot before listeners hear of the failure, so one that asks for a show can
        // start a new load at once.
        HandleRewardedAdFailedToLoad(message);
        LoadingRewardedAd_OnAdFailedToLoad(message);
    };
    callbacks.onFailedToLoad = OnMainThread<const std::string&>(failed);
    callbacks.onOpening = OnMainThread([this] { HandleRewardedAdOpening(); });
    callbacks.onFailedToShow = OnMainThread<const std::string&>([this, id](const std::string& message) {
        HandleRewardedAdFailedToShow(id, message);
        LoadingRewardedAd_OnAdFailedToShow(message);
    });
    callbacks.onRewardEarned = OnMainThread([this, id] { HandleUserEarnedReward(id); });
    callbacks.onClosed = OnMainThread([this, id] { HandleRewardedAdClosed(id); });

    // The slot holds the new id before Load is called, so that the answer finds its match however
    // soon it comes.
    loadingRewardedAd_ = {id, Slot<Platform::AdsLibrary>().CreateRewarded(GetConfig().rewardedAdUnitId, callbacks)};
    loadingRewardedAd_.object->Load();
    OnRewardedAdRequested().Raise();
    // Armed after the news of the request, so that whoever times requests finds one that timed out over a minute late.
    ArmLoadTimeout(failed);
    Log(Format("Adding rewarded ad to the cache... Current ready ads amount: {0}", readyRewardedAds_.size()));
}

void AdmobAdsManager::HandleRewardedAdLoaded() {
    if (loadingRewardedAd_.object)
        readyRewardedAds_.push_back(std::exchange(loadingRewardedAd_, {}));
    // The news of this load comes before the next request, so that whoever times requests ends the right one.
    OnRewardedAdLoaded().Raise();
    // Each success asks for the next load, until the queue is full.
    TryAddRewardedToCache();
}

void AdmobAdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    GetApp()
        ->Timer()
        ->WaitForUnscaled(Settings()->loadDelayAfterLoadingFailure)
        .Done(Bind(this, &AdmobAdsManager::TryAddRewardedToCache));
    Log("Admob Ads Manager: Rewarded ad failed to load: " + message);
    // Without this the retry would find a load still in progress and return at once. If another
    // load has begun by the time the delay is over, the retry does nothing.
    loadingRewardedAd_ = {};
}

void AdmobAdsManager::LoadingRewardedAd_OnAdFailedToLoad(const std::string& message) {
    OnRewardedError().Raise({currentPlacementId_, "failed_to_load", message});
    OnRewardedAdLoadingFailed().Raise();
}

// ---- Showing

IPromise<RewardedShowResult> AdmobAdsManager::ShowRewarded(const std::string& placementId) {
    OnRewardedAttemptToShow().Raise(placementId);
    if (Slot<Device>().IsEditor()) {
        OnRewardedSuccessfully().Raise(placementId);
        return Promise<RewardedShowResult>::Resolved(RewardedShowResult::Success);
    }
    // A loop, because whoever hears of the replaced show's end may start yet another.
    while (rewardedShow_.promise && !readyRewardedAds_.empty())
        EndRewardedShow(RewardedShowResult::Canceled);
    // A running show is replaced only while an ad is waiting; with none it is left alone and the
    // new caller gets NotReady. The check comes after the loop because a listener's own show may
    // have taken the last ad.
    if (readyRewardedAds_.empty()) {
        TryAddRewardedToCache();
        return Promise<RewardedShowResult>::Resolved(RewardedShowResult::NotReady);
    }

    const auto promise = Promise<RewardedShowResult>::Create();
    promise.Done(Guard(
        this, [this](RewardedShowResult result) { Log("Rewarded ad resolved. Reward earned: " + EnumName(result)); }));
    currentPlacementId_ = placementId;
    // The whole state of the show is in place before its start is announced, so a listener that
    // asks for another show can end this one properly.
    rewardedShow_ = {std::move(readyRewardedAds_.front()), promise};
    readyRewardedAds_.pop_front();
    const AdId ad = rewardedShow_.ad.id;
    OnRewardedShowStarted().Raise(placementId);
    // A listener may have replaced the show, or unloaded the application.
    if (IsRewardedShowOf(ad))
        PresentRewarded();
    // If a listener replaced the show, this promise is already resolved.
    return promise;
}

void AdmobAdsManager::PresentRewarded() {
    // This reference into rewardedShow_ stays usable after TryResolveRewardedPromise, which ends
    // the show in a later frame and not during the call.
    const Ad& ad = rewardedShow_.ad;
    try {
        // An ad that was loaded when queued may no longer be so. This early return skips the
        // refill below, but EndRewardedShow does it.
        if (!ad.object->IsLoaded())
            return TryResolveRewardedPromise(ad.id, RewardedShowResult::NotReady);
        // Must come before Show, since the ad can pause the application as soon as it appears.
        GetApp()->Boot()->IgnoreNextPauseEvent();
        ad.object->Show();
        Log(Format("Admob Ads Manager: Showing rewarded from cache. Remaining ready ads amount: {0}",
                   readyRewardedAds_.size()));
    } catch (...) {
        Log("Error while trying to show rewarded ad. " + CurrentError()->Message());
        TryResolveRewardedPromise(ad.id, RewardedShowResult::Error);
    }
    // Starts loading a replacement while the ad is still on the screen.
    TryAddRewardedToCache();
}

IPromise<bool> AdmobAdsManager::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    const Ref<IWindowsManager> windows = GetApp()->GetModule<IWindowsManager>();
    if (windows && windows->GetWindow<AdLoadingWindow>()) {
        return windows->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
            {.placementId = placementId, .adsManager = this});
    }

    Engine::Log::Info("Cannot show rewarded with loading window. IWindowsManager or AdLoadingWindow not found");
    const auto earned = Promise<bool>::Create();
    ShowRewarded(placementId).Done([earned](RewardedShowResult result) {
        earned.Resolve(result == RewardedShowResult::Success);
    });
    return earned;
}

// ---- The ad on the screen

void AdmobAdsManager::HandleRewardedAdOpening() {
    Log("Rewarded ad is opening...");
}

void AdmobAdsManager::HandleUserEarnedReward(AdId ad) {
    Log("Reward earned...");
    // Only notes the reward; the promise waits for the end of the show. A reward for a show that
    // has already ended is ignored.
    if (IsRewardedShowOf(ad))
        rewardedShow_.rewardEarned = true;
}

void AdmobAdsManager::HandleRewardedAdClosed(AdId ad) {
    Log(Format("Reward ad closed. Reward earned: {0}", rewardedShow_.rewardEarned));
    // A library may report the reward just after the close.
    GetApp()->Timer()->WaitForNextFrame().Done(Guard(this, [this, ad] {
        if (!IsRewardedShowOf(ad))
            Log("Reward ad closed, but promise is null!");
        // Canceled is only the fallback, since an earned reward turns it into Success. A close in
        // frame 10 gets here in frame 11 and ends the show in frame 12, so a reward reported in
        // between still counts.
        TryResolveRewardedPromise(ad, RewardedShowResult::Canceled);
    }));
}

void AdmobAdsManager::HandleRewardedAdFailedToShow(AdId ad, const std::string& message) {
    Log("Rewarded ad failed to show! " + message);
    TryResolveRewardedPromise(ad, RewardedShowResult::Error);
}

void AdmobAdsManager::LoadingRewardedAd_OnAdFailedToShow(const std::string& message) {
    OnRewardedError().Raise({currentPlacementId_, "failed_showing", message});
}

// The id is checked when the frame comes, not now. If two causes end the same show, the first one
// decides the result and the second finds the show gone.
void AdmobAdsManager::TryResolveRewardedPromise(AdId ad, RewardedShowResult result) {
    GetApp()->Timer()->WaitForNextFrame().Done(Guard(this, [this, ad, result] {
        if (IsRewardedShowOf(ad))
            EndRewardedShow(result);
    }));
}

void AdmobAdsManager::EndRewardedShow(RewardedShowResult result) {
    // Taken out first: a listener may start the next show, which must not be mistaken for this one.
    const std::string placementId = currentPlacementId_;
    RewardedShow show = std::exchange(rewardedShow_, {});
    show.ad = {};

    // An earned reward outweighs the given result: a show replaced after its reward still resolves
    // as Success, not Canceled.
    show.promise.Resolve(show.rewardEarned ? RewardedShowResult::Success : result);
    OnRewardedClosed().Raise(placementId);
    TryAddRewardedToCache();
    // Reads the local copy, because a listener above may have filled rewardedShow_ with the next
    // show.
    if (show.rewardEarned)
        OnRewardedSuccessfully().Raise(placementId);
}

} // namespace QuenvarFramework
