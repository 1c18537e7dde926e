/*
 * Implements the host's static interface to the SDK: it starts the application, keeps the start-up
 * and connection state, and forwards requests to the application's modules. Init boots the
 * application and ends in FinishInit or FailInit, which update the shared State that the accessors
 * read. The other calls fetch their module from VantrelApp at each use. A missing module makes
 * Require throw, turns into a rejected promise where the call returns one, and is passed over for
 * notifications. Init has to succeed before the calls that need a module can work.
 */
#include "VantrelSDK/Vantrel.h"

#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressTrackerWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"
#include "VantrelSDK/VantrelApp.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"

namespace VantrelSDK {
namespace {

constexpr int TargetFrameRate = 90;

// Shared by all the static methods through Slot<State>. `initializing` covers a start-up under
// way, `started` and `initialized` one that has succeeded; a failed one leaves all three false, so
// Init can be called again.
struct State {
    Event<> achievementOrQuestUpdated;
    bool initialized = false;
    Event<> initialize;
    bool initializing = false;
    bool started = false; ///< Already while `initialize` is raised, when it is too late to subscribe to it.
    std::shared_ptr<VantrelConfig> config;
    StatefulEvent<bool> connected;
};

struct SpendKepletsRequest {
    static void Describe(TypeBuilder<SpendKepletsRequest>& type) { type.Field("amount", &SpendKepletsRequest::amount); }

    int amount = 0;
};

// `wallet` is optional: a reply may report success without saying what the balance is now.
struct SpendKepletsResponse {
    static void Describe(TypeBuilder<SpendKepletsResponse>& type) {
        type.Field("code", &SpendKepletsResponse::code).Field("wallet", &SpendKepletsResponse::wallet);
    }

    int code = 0;
    std::optional<Wallet> wallet;
};

Ref<VantrelApp> Main() {
    return VantrelApp::Main();
}

// Makes the error without throwing it, so that Require can throw it and the calls that return
// promises can reject with it. The message names the interface that was asked for.
template <class T>
ErrorPtr NoModule() {
    return MakeError(ErrorKind::InvalidOperation, "Vantrel has no " + TypeOf<T>().Name() + " module");
}

template <class T>
Ref<T> Require(const Ref<T>& module) {
    if (!module)
        throw Error(*NoModule<T>());
    return module;
}

/// Forwards to an operation that takes an id, unless the application has yet to start or lacks the module.
template <class T, class... Args>
IPromise<> Guarded(Ref<T> (VantrelApp::*getter)(), IPromise<> (T::*operation)(const std::string&, Args...),
                   const std::string& id, Args... args) {
    // Checked before Main() is used. Both failures reach the caller as a rejected promise, so a
    // host needs only one way of handling errors here.
    if (!App<>::Initialized())
        return Promise<>::Rejected(MakeError(ErrorKind::InvalidOperation, Vantrel::NOT_INITIALIZED_ERROR));
    // Both arguments are member pointers. For IncrementQuest("win", 2), the getter yields the
    // progress tracker, and the operation is then called on it with "win" and 2.
    const Ref<T> module = (*Main().*getter)();
    return module ? (*module.*operation)(id, args...) : Promise<>::Rejected(NoModule<T>());
}

void SetConnected(bool connected) {
    Slot<State>().connected.SetValue(connected);
}

// Runs once the application has booted. The modules' events are joined up first, then the host's
// handlers run, and the caller's own callback comes last.
void FinishInit(const Action<>& success) {
    State& state = Slot<State>();
    if (const Ref<IProgressTracker> progress = Main()->Progress()) {
        // Achievements and quests feed one event without saying which of them changed. The state
        // is looked up on each raise and not captured.
        const auto raise = [](const auto&) { Slot<State>().achievementOrQuestUpdated.Raise(); };
        progress->OnAchievementUpdated().Subscribe(raise);
        progress->OnQuestUpdated().Subscribe(raise);
    }
    state.started = true;
    // A host's handler that fails must not leave the start-up unfinished.
    RunLogged([&] { state.initialize.Raise(); });
    // Set only after the handlers have run, so Initialized() still answers false inside them. An
    // Init called from a handler goes by `started` and succeeds at once.
    state.initialized = true;
    state.initializing = false;
    // Later changes arrive through the subscription, while the value that the login has already
    // left is copied by hand. Without an authentication module, `connected` is left as it was.
    if (const Ref<ICloudAuthentication> auth = Main()->Auth()) {
        auth->Connected().OnValueChanged().Subscribe(SetConnected);
        RunLogged([&] { SetConnected(auth->Connected().Value()); });
    }
    if (success)
        RunLogged(success);
}

// The flag is cleared before the callback runs, so the host may call Init again from within it.
// RunLogged keeps a failing listener of `connected` from preventing that.
void FailInit(const Action<const ErrorPtr&>& error, const ErrorPtr& cause) {
    RunLogged([] { SetConnected(false); });
    Slot<State>().initializing = false;
    if (error)
        error(cause);
}

} // namespace

void Vantrel::Init(Action<> success, Action<const ErrorPtr&> error) {
    State& state = Slot<State>();
    if (state.started) {
        if (success)
            success();
        return;
    }
    // A second boot must not begin beside the first, so this caller's success waits for the event
    // that FinishInit raises.
    if (state.initializing)
        return state.initialize.Subscribe([success] {
            if (success)
                RunLogged(success);
        });

    Slot<Device>().SetSleepTimeout(Device::NeverSleep);
    Runtime::Current().SetTargetFrameRate(TargetFrameRate);
    // Set before BootUp: if the boot ended at once, setting it afterwards would undo the clearing
    // in FinishInit or FailInit and block later attempts.
    state.initializing = true;
    AppBoot<>::BootUp<VantrelAppBoot>().Then([success] { FinishInit(success); },
                                             [error](const ErrorPtr& cause) { FailInit(error, cause); });
}

bool Vantrel::Initialized() {
    return Slot<State>().initialized;
}

Event<>& Vantrel::OnInitialize() {
    return Slot<State>().initialize;
}

// Logs in again without booting the application anew. Any result other than Success marks the SDK
// as disconnected.
void Vantrel::Reconnect() {
    if (!Initialized())
        throw Error("Cannot reconnect. Vantrel is not initialized");
    Require(Main()->Auth())->LoginWithDeviceId().Done([](CloudActionResult result) {
        SetConnected(result == CloudActionResult::Success);
    });
}

const IStatefulEvent<bool>& Vantrel::Connected() {
    return Slot<State>().connected;
}

const IStatefulEvent<bool>& Vantrel::IsLive() {
    return Require(Main()->Progress())->IsAppLive();
}

// Loaded on first use and then kept, independently of Init. A load that yields null is not
// remembered, so the next call tries again.
std::shared_ptr<VantrelConfig> Vantrel::Config() {
    std::shared_ptr<VantrelConfig>& config = Slot<State>().config;
    if (!config)
        config = Resources::Load<VantrelConfig>("Configs/VantrelConfig");
    return config;
}

// Tells two failures apart: an application that has not started and one without a wallet module.
const IStatefulEvent<int>& Vantrel::Keplets() {
    if (!App<>::Initialized())
        throw Error(ErrorKind::InvalidOperation, NOT_INITIALIZED_ERROR);
    return Require(Main()->Wallet())->Credits();
}

// The amount is not compared with the balance here; the server decides. The promise is rejected if
// there is no script module, whereas a refused payment resolves to false.
IPromise<bool> Vantrel::SpendKeplets(int amount) {
    const Ref<ICloudScriptManager> script = Main()->Script();
    if (!script)
        return Promise<bool>::Rejected(NoModule<ICloudScriptManager>());

    const auto spent = Promise<bool>::Create();
    // The script takes its record as a text, not as an object.
    script->ExecuteCloudScript<SpendKepletsResponse>("SpendKeplets", ToJson(SpendKepletsRequest{amount}), true)
        .Done([spent](const CloudScriptResult<SpendKepletsResponse>& result) {
            // Both levels count: a script that ran but replied with code 400 gives false.
            const bool succeeded = result.code == CloudScriptResponseCode::OK && result.reply.code == 200;
            // The balance is handed over before `spent` resolves. A missing wallet, in the reply
            // or among the modules, only skips this step; the payment still counts as made.
            if (succeeded && result.reply.wallet) {
                if (const Ref<IWalletManager> wallet = Main()->Wallet())
                    wallet->ForceRefresh(result.reply.wallet->pyxaCredits);
            }
            spent.Resolve(succeeded);
        });
    return spent;
}

void Vantrel::RefreshKepletsAmount() {
    Require(Main()->Wallet())->Refresh();
}

Event<>& Vantrel::OnAchievementOrQuestUpdated() {
    return Slot<State>().achievementOrQuestUpdated;
}

IPromise<> Vantrel::IncrementQuest(const std::string& id, int amount) {
    return Guarded(&VantrelApp::Progress, &IProgressTracker::IncrementQuest, id, amount);
}

IPromise<> Vantrel::IncrementAchievement(const std::string& id, int amount) {
    return Guarded(&VantrelApp::Progress, &IProgressTracker::IncrementAchievement, id, amount);
}

IPromise<> Vantrel::ClaimQuestReward(const std::string& id) {
    return Guarded(&VantrelApp::Progress, &IProgressTracker::ClaimQuestReward, id);
}

IPromise<> Vantrel::ClaimAchievementReward(const std::string& id) {
    return Guarded(&VantrelApp::Progress, &IProgressTracker::ClaimAchievementReward, id);
}

ProgressAmount Vantrel::GetQuestProgress(const std::string& id) {
    return Require(Main()->Progress())->GetQuestProgress(id);
}

AchievementProgress Vantrel::GetAchievementProgress(const std::string& id) {
    return Require(Main()->Progress())->GetAchievementProgress(id);
}

Duration Vantrel::GetQuestCooldown(const std::string& id) {
    return Require(Main()->Progress())->GetQuestCooldown(id);
}

void Vantrel::OpenInterface() {
    // Needs two modules: the windows manager to show the window and the progress tracker that is
    // passed to it.
    Require(Main()->WindowsManager())->Show<ProgressTrackerWindow>(Require(Main()->Progress()));
}

void Vantrel::ShowRateUsWindow() {
    Require(Main()->RateUs())->TryToRateUs();
}

void Vantrel::ShowFortuneWheel() {
    Require(Main()->WindowsManager())->Show<FortuneWheelWindow>();
}

// The promise is the window's own HidePromise, so the caller learns of the closing and not just of
// the showing.
IPromise<> Vantrel::ShowMessage(const std::string& localizationKey) {
    const Ref<IWindowsManager> windows = Main()->WindowsManager();
    if (!windows)
        return Promise<>::Rejected(NoModule<IWindowsManager>());
    return windows->Show<PopUpWindow>(localizationKey)->HidePromise();
}

IPromise<> Vantrel::CompleteOfferWallAction(const std::string& offerId) {
    return Guarded(&VantrelApp::OfferWallReceiver, &IOfferWallReceiver::CompleteOffer, offerId);
}

void Vantrel::OpenWebsite() {
    Require(Main()->Auth())->OpenWebInterface();
}

void Vantrel::SetLanguage(SystemLanguage language) {
    Require(Main()->Local())->SetLanguage(language);
}

std::vector<SystemLanguage> Vantrel::GetAvailableLanguages() {
    return Require(Main()->Local())->GetAvailableLanguages();
}

// Does nothing without a notifications module, since a manifest may leave that slot empty. The
// same goes for the overload below, which takes text keys in place of a link.
void Vantrel::ScheduleNotification(const ILink& notificationLink, std::int64_t delayInSeconds) {
    if (const Ref<INotificationsManager> notifications = Main()->Notifications())
        notifications->Schedule(notificationLink, delayInSeconds, {});
}

void Vantrel::ScheduleNotification(const std::string& titleKey, const std::string& descKey,
                                   std::int64_t delayInSeconds) {
    if (const Ref<INotificationsManager> notifications = Main()->Notifications())
        notifications->ScheduleDefault(titleKey, descKey, delayInSeconds, {});
}

} // namespace VantrelSDK
