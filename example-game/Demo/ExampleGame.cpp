/*
 * Drives a demonstration scene from SDK events. The first frame wires the buttons and the
 * connection listener, then starts the SDK; the outcome arrives in a callback that picks one of
 * three views: loading, main or error. Later connection changes switch between main and error, and
 * a return of the connection fetches again what may have been missed. The button actions send
 * their requests to the SDK and report the results in the log or in a message.
 */
#include "Demo/ExampleGame.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/input/Input.h"
#include "engine/reflection/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Demo {
using namespace VantrelSDK;
namespace {

/// Keeps the button from being pressed again while its request is outstanding.
void Track(const Ref<Button>& button, const IPromise<>& request, const char* success) {
    button->SetInteractable(false);
    // Always runs after success and failure alike, so a failed request does not leave the button
    // disabled. The button is tested because it may be gone by the time the request ends. Only the
    // pointer to the success text is captured, so the text must outlive the request, as a literal
    // does.
    request.Then([success] { Log::Info(success); }, Log::Exception).Always([button] {
        if (button)
            button->SetInteractable(true);
    });
}

void WatchRewardedAd() {
    Vantrel::ShowRewardedAd({}, true).Done(
        [](bool rewarded) { Vantrel::ShowMessage(Format("rewarded: {0}", rewarded)); });
}

void WatchInterstitialAd() {
    Vantrel::ShowInterstitialAfterRewardedAdRefused().Done([] {
        Vantrel::ShowMessage("interstitial shown").Catch([](const ErrorPtr& error) {
            Vantrel::ShowMessage(error ? error->Message() : "");
        });
    });
}

void SpendKeplet() {
    Vantrel::SpendKeplets(1).Done([](bool spent) { Log::Info(Format("spent: {0}", spent)); });
}

void Enroll(const std::string& id) {
    Lottery::Instant().Enroll(id).Done([](const LotteryResult& result) {
        Log::Info(Format("{0} {1}", EnumName(result.type), result.rewardAmount));
        const LotteryLock lock = Lottery::Instant().IsLocked("test");
        Log::Error(lock ? Format("locked: {0}, {1}", lock.current, lock.target) : "not locked");
    });
}

} // namespace

// Nothing in this class assigns these references, and the code below uses them without a null
// test, so they must be set before the first frame.
void ExampleGame::Describe(TypeBuilder<ExampleGame>& type) {
    type.Base<Component>()
        .Field("loadingObject", &ExampleGame::loadingObject_)
        .Field("mainScreen", &ExampleGame::mainScreen_)
        .Field("kepletsAmountText", &ExampleGame::kepletsAmountText_)
        .Field("errorText", &ExampleGame::errorText_)
        .Field("incrementQuestButton", &ExampleGame::incrementQuestButton_)
        .Field("incrementAchievementButton", &ExampleGame::incrementAchievementButton_)
        .Field("showProgressButton", &ExampleGame::showProgressButton_)
        .Field("watchRewardedAdButton", &ExampleGame::watchRewardedAdButton_)
        .Field("watchInterstitialAdButton", &ExampleGame::watchInterstitialAdButton_)
        .Field("toggleBanner", &ExampleGame::toggleBanner_)
        .Field("retryButton", &ExampleGame::retryButton_)
        .Field("showRateUs", &ExampleGame::showRateUs_)
        .Field("spendKeplet", &ExampleGame::spendKeplet_);
}

void ExampleGame::OnFirstFrame() {
    incrementQuestButton_->onClick.Subscribe(Bind(this, &ExampleGame::IncrementTestQuests));
    incrementAchievementButton_->onClick.Subscribe(Bind(this, &ExampleGame::IncrementTestAchievement));
    showProgressButton_->onClick.Subscribe(Vantrel::OpenInterface);
    watchRewardedAdButton_->onClick.Subscribe(WatchRewardedAd);
    watchInterstitialAdButton_->onClick.Subscribe(WatchInterstitialAd);
    toggleBanner_->onClick.Subscribe(Bind(this, &ExampleGame::ToggleBanner));
    retryButton_->onClick.Subscribe(Bind(this, &ExampleGame::Retry));
    showRateUs_->onClick.Subscribe(Vantrel::ShowRateUsWindow);
    spendKeplet_->onClick.Subscribe(SpendKeplet);
    // Subscribed before Init so that no later change is missed. Changes during start-up are
    // dropped by the handler, and OnVantrelInitialized makes up for them by reading the current
    // value.
    Vantrel::Connected().OnValueChanged().Subscribe(Bind(this, &ExampleGame::Connected_OnValueChanged));
    Init();
}

void ExampleGame::OnFrame() {
    if (Slot<Input>().WasPressed(Key::Space))
        Enroll("test3");
    if (Slot<Input>().WasPressed(Key::A))
        Enroll("test");
}

void ExampleGame::Init() {
    Show(View::Loading);
    Vantrel::Init(Bind(this, &ExampleGame::OnVantrelInitialized), Bind(this, &ExampleGame::OnVantrelFailed));
    // Started alongside the SDK, without waiting for either callback above.
    InitLotteries();
}

void ExampleGame::InitLotteries() {
    Lottery::Init().Done(Guard(this, [this] {
        // This can run many times, after a retried start and after each regained connection, hence
        // Resubscribe where the one-time listeners use Subscribe.
        InstantLotteryHandler::OnInstantLotteryChanged().Resubscribe(
            Bind(this, &ExampleGame::InstantLotteryHandler_OnInstantLotteryChanged));
    }));
}

// The retry button is shown both for a failed start and for a lost connection. Only the first
// needs Init again; after the second, the main view returns through Connected_OnValueChanged.
void ExampleGame::Retry() {
    Vantrel::Initialized() ? Vantrel::Reconnect() : Init();
}

void ExampleGame::OnVantrelInitialized() {
    // The listeners report changes only, so the current connection and balance are passed on by
    // hand. If the connection is already lost, this shows the error view and not the main one.
    Connected_OnValueChanged(Vantrel::Connected().Value());
    ShowKeplets(Vantrel::Keplets().Value());
    Vantrel::Keplets().OnValueChanged().Subscribe(Bind(this, &ExampleGame::ShowKeplets));
    Log::Info("VANTREL: Initialized successfully!");
}

void ExampleGame::OnVantrelFailed(const ErrorPtr& e) {
    Show(View::Error, e->Message());
    Log::Error("VANTREL: Intialization failed: " + e->Message());
}

void ExampleGame::Connected_OnValueChanged(bool connected) {
    if (!Vantrel::Initialized())
        return; // A failed start-up has a better message.
    connected ? Show(View::Main) : Show(View::Error, "Disconnected");
    // What could not be fetched without a connection is still missing.
    if (std::exchange(disconnected_, !connected) && connected) {
        Vantrel::RefreshKepletsAmount();
        InitLotteries();
    }
}

void ExampleGame::InstantLotteryHandler_OnInstantLotteryChanged(const InstantLotteryState& obj) {
    Log::Info("changed: " + ToJson(obj));
}

void ExampleGame::IncrementTestQuests() {
    Track(incrementQuestButton_, Vantrel::IncrementQuest("test_quest", 1), "Quest incremented!");
}

void ExampleGame::IncrementTestAchievement() {
    Track(incrementAchievementButton_, Vantrel::IncrementAchievement("test_achievement", 1),
          "Achievement incremented!");
}

void ExampleGame::ToggleBanner() {
    Vantrel::SetBannerShown(!Vantrel::IsBannerShown().Value());
}

void ExampleGame::ShowKeplets(int amount) {
    kepletsAmountText_->SetText(std::to_string(amount));
}

// Exactly one view is active after each call. The text is set even when hidden, so
// Show(View::Main), with its empty default, also clears the last error.
void ExampleGame::Show(View view, const std::string& error) {
    loadingObject_->SetActive(view == View::Loading);
    mainScreen_->SetActive(view == View::Main);
    errorText_->SetText(error);
    errorText_->Owner().SetActive(view == View::Error);
    retryButton_->Owner().SetActive(view == View::Error);
}

void Halvorn::Describe(TypeBuilder<Halvorn>& type) {
    type.Base<Component>();
}

// Both callbacks are empty, so a failed start is neither shown nor tried again.
void Halvorn::OnFirstFrame() {
    Vantrel::Init(Bind(this, &Halvorn::OnVantrelInitialized), Bind(this, &Halvorn::OnVantrelFailed));
}

} // namespace Demo
