#pragma once

#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "QuenvarFramework.Core/StatefulEvent.h"
#include "VantrelSDK/Lotteries/Lottery.h"
#include "VantrelSDK/RegisterTypes.h"
#include "VantrelSDK/VantrelConfig.h"
#include "engine/device/SystemLanguage.h"

namespace QuenvarFramework {
class ILink;
}

namespace VantrelSDK {

/// The whole SDK, as a host game sees it. For the main thread.
///
/// Call `Init` first. Before it has called back, the operations marked "guarded" reject with `NOT_INITIALIZED_ERROR`;
/// most others throw until the application exists. An operation whose module the manifest lacks rejects, or throws if
/// it returns no promise, unless it says otherwise. An empty placement is "general_ad".
///
///     Vantrel::Init(Bind(this, &Menu::ShowRewards), Bind(this, &Menu::ShowError));
///     Vantrel::IncrementQuest("daily_win", 1);
class Vantrel {
public:
    static constexpr const char* NOT_INITIALIZED_ERROR =
        "Vantrel is not initialized. Call Vantrel.Init() and wait for promise resolve!";

    Vantrel() = delete;

    // ---- Start-up and state

    /// Starts the SDK, once. `success` also comes without a connection: see `Connected`. A call during the start-up
    /// only queues its `success`, and is never told of a failure.
    static void Init(Action<> success = {}, Action<const ErrorPtr&> error = {});
    static bool Initialized();

    /// Raised once, just before `Initialized` turns true.
    static Event<>& OnInitialize();

    /// Logs in again; the outcome shows in `Connected`. Throws unless `Initialized`.
    static void Reconnect();
    static const IStatefulEvent<bool>& Connected();

    /// Whether the server says that this version of the application is live.
    static const IStatefulEvent<bool>& IsLive();

    /// Null while the asset is missing; the default frequencies then apply.
    static std::shared_ptr<VantrelConfig> Config();

    // ---- Currency

    /// Guarded, but throws.
    static const IStatefulEvent<int>& Keplets();

    /// True if the server has taken them; the balance is then up to date.
    static IPromise<bool> SpendKeplets(int amount);
    static void RefreshKepletsAmount();

    // ---- Quests and achievements

    static Event<>& OnAchievementOrQuestUpdated();

    /// These four are guarded.
    static IPromise<> IncrementQuest(const std::string& id, int amount);
    static IPromise<> IncrementAchievement(const std::string& id, int amount);
    static IPromise<> ClaimQuestReward(const std::string& id);
    static IPromise<> ClaimAchievementReward(const std::string& id);

    static ProgressAmount GetQuestProgress(const std::string& id);
    static AchievementProgress GetAchievementProgress(const std::string& id);
    static Duration GetQuestCooldown(const std::string& id);

    // ---- Ads. Without an ads module there is no ad, and the interstitials reject.

    /// True if the reward has been earned. An interstitial that is due comes before the answer, and never changes it.
    static IPromise<bool> ShowRewardedAd(const std::string& placement, bool showInterstitialAfter);
    static IPromise<> ShowInterstitial(const std::string& placement = {});

    /// Shows one every so many calls, and rejects the calls between.
    static IPromise<> ShowInterstitialAfterRewardedAdRefused(const std::string& placement = {});
    static bool IsRewardedReady();
    static void SetBannerShown(bool shown);
    static const IStatefulEvent<bool>& IsBannerShown();

    /// While `adsAreRemoved` says so, there are no interstitials and no banner. It is asked at every use.
    static void SetAdsRemoved(Delegate<bool()> adsAreRemoved);

    // ---- Windows and other services

    /// The quests, the achievements and the offers.
    static void OpenInterface();
    static void ShowFortuneWheel();
    static void ShowRateUsWindow();

    /// Resolves when the pop-up has gone.
    static IPromise<> ShowMessage(const std::string& localizationKey);

    /// Guarded.
    static IPromise<> CompleteOfferWallAction(const std::string& offerId);
    static void OpenWebsite();
    static void SetLanguage(SystemLanguage language);
    static std::vector<SystemLanguage> GetAvailableLanguages();

    /// These two only log an error unless the host has a notifications module.
    static void ScheduleNotification(const ILink& notificationLink, std::int64_t delayInSeconds);
    static void ScheduleNotification(const std::string& titleKey, const std::string& descKey,
                                     std::int64_t delayInSeconds);
};

} // namespace VantrelSDK
