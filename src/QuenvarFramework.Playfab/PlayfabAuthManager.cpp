/*
 * Runs the login of the PlayFab account, from the player's consent to the stored profile.
 * GetInitPromise restores the last profile, asks for consent and starts the device login, which
 * picks an identifier, sends it to the backend and hands the answer to ProcessProfile. Logins made
 * elsewhere join there through ProcessExternalLogin. Two states are kept apart: profile_ says that
 * an account is known, perhaps only from local storage, and connected_ that the backend has
 * accepted a login. Login and WhenLoggedIn therefore test both.
 */
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"

namespace QuenvarFramework {
using namespace Platform;
namespace {

constexpr float AdvertisingIdTimeout = 5;
constexpr float LoginTimeout = 5;

/// While tracking is limited, devices give an identifier of zeros, which all those players would share.
bool IsUsableId(const std::string& id) {
    // An empty id is refused too. For example "0000-0000" gives npos and is refused, while
    // "0000-00a0" finds the a and is accepted.
    return id.find_first_not_of("0-") != std::string::npos;
}

} // namespace

void PlayfabAuthManager::Describe(TypeBuilder<PlayfabAuthManager>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<Module>()
        .Implements<ICloudAuthentication>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<PlayfabConfig>())
        .Declare(DependsOnModules::Of<INetworkManager, IPrivacyPolicyProvider>());
}

IPromise<> PlayfabAuthManager::GetInitPromise() {
    // Loaded before any request, so LoggedIn() can already be true while the player is offline.
    profile_ = GetApp()->Serializator()->Deserialize<PlayfabProfile>();
    config_ = GetModuleConfig<PlayfabConfig>();
    host_ = Config().host;
    if (!host_.empty() && !Config().Cipher().IsValid())
        Engine::Log::Warning("PLAYFAB: cipherPassword and cipherSalt of PlayfabConfig must be a password of 16 "
                             "characters and a salt of 13 bytes, the same as the web interface's; without them the web "
                             "interface's link carries no player id");
    if (TitleId().empty()) {
        LogError("You need to specify Playfab Title Id in the PlayfabConfig");
        return Promise<>::Rejected(MakeError("PlayfabAuthManager is not configured"));
    }
    if (!config_->backendAddress.empty())
        Slot<BackendSettings>().address = config_->backendAddress;

    const IPromise<bool> consent = AskForConsent();
    // The ads manager is not among the declared dependencies, so its lookup waits for the
    // ModulesInitialized state.
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &PlayfabAuthManager::ListenToAds));
    // Resolves after the login attempt whatever its outcome, so that start-up goes on without a
    // connection. The wait after consent is bounded: at most 5 seconds for the identifier and 5
    // for the login, about 10 together. Without consent it stays pending while the application
    // quits.
    const auto initialized = Promise<>::Create();
    consent.Always(Guard(this, [this, initialized](bool given) {
        hasConsent_ = given;
        if (given)
            LoginWithDeviceId().Always([initialized](CloudActionResult) { initialized.Resolve(); });
        else
            Runtime::Current().Quit();
    }));
    return initialized;
}

const PlayfabConfig& PlayfabAuthManager::Config() const {
    if (!config_)
        throw Error(ErrorKind::NullReference, "PlayfabAuthManager has no PlayfabConfig");
    return *config_;
}

IPromise<bool> PlayfabAuthManager::AskForConsent() {
    if (const Ref<IPrivacyPolicyProvider> privacy = GetApp()->GetModule<IPrivacyPolicyProvider>())
        return privacy->Comply();
    if (config_->useAdvertisementdIdForAuth)
        Engine::Log::Error("Using advertisement id without IPrivacyPolicyProvider. Consider adding it!");
    return Promise<bool>::Resolved(true);
}

// Picks the id that names the account. In the editor that is the debug id if one is set, else the
// device's own id, which also serves when the advertising option is off. Otherwise the advertising
// id is requested, and the device's own id steps in if that one is unusable or late.
IPromise<std::string> PlayfabAuthManager::GetAdvertisingId() {
    Device& device = Slot<Device>();
    if (device.IsEditor() && !config_->debugEditorDeviceId.empty())
        return Promise<std::string>::Resolved(config_->debugEditorDeviceId);
    if (device.IsEditor() || !config_->useAdvertisementdIdForAuth)
        return Promise<std::string>::Resolved(device.UniqueId());

    const auto answer = Promise<std::string>::Create();
    const auto timeout = Promise<std::string>::Create();
    device.RequestAdvertisingId(Guard(this, [this, answer](const AdvertisingId& advertising) {
        if (IsUsableId(advertising.id))
            return answer.Resolve(advertising.id);
        LogOnMainThread("Cannot get Advertising Identifier: " + advertising.error);
        answer.Resolve(Slot<Device>().UniqueId());
    }));
    GetApp()->Timer()->WaitForUnscaled(AdvertisingIdTimeout).Done([timeout] {
        timeout.Resolve(Slot<Device>().UniqueId());
    });
    // The first to settle wins: an advertising id that arrives after 6 seconds is dropped, since
    // the timeout has answered at 5.
    return Promise<std::string>::Race(answer, timeout);
}

IPromise<CloudActionResult> PlayfabAuthManager::Login() {
    // The client's own session is tested as well, since the two flags do not follow it. If one of
    // the three is missing, a full login runs.
    if (LoggedIn() && connected_.Value() && Slot<BackendClient>().IsLoggedIn())
        return Promise<CloudActionResult>::Resolved(CloudActionResult::Success);
    return LoginWithDeviceId();
}

IPromise<CloudActionResult> PlayfabAuthManager::LoginWithDeviceId() {
    // Covers Login and WhenLoggedIn too, since both end up here: before consent no identifier is
    // read and no request goes out.
    if (!hasConsent_)
        return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    const auto result = Promise<CloudActionResult>::Create();
    GetAdvertisingId().Done(Guard(this, [this, result](const std::string& id) {
        LoginWithCustomId(id, true).Then([result](CloudActionResult outcome) { result.Resolve(outcome); },
                                         [result](const ErrorPtr& error) { result.Reject(error); });
    }));
    return result;
}

// Backend errors and the timeout resolve with an outcome, while an answer without a payload
// rejects through ProcessProfile, so callers must handle both ways.
IPromise<CloudActionResult> PlayfabAuthManager::LoginWithCustomId(const std::string& id, bool createAccount) {
    loginAttempt_.Raise();
    const auto login = Promise<CloudActionResult>::Create();
    LogOnMainThread(Format("Trying to log into playfab with id '{0}'...Create account: {1}", Masked, createAccount));
    CallBackend(LoginWithCustomIdRequest{TitleId(), id, createAccount, LoginInfo},
                Guard(this,
                      [this, id, login](const LoginResult& answer) {
                          // Set before ProcessProfile, whose login event may lead listeners to
                          // read the new id.
                          loggedInCustomId_ = id;
                          ProcessProfile(answer.infoResultPayload ? &*answer.infoResultPayload : nullptr, login);
                          LogOnMainThread(Format("Logged in using custom device id: new account: {0}, '{1}'. json: {2}",
                                                 answer.newlyCreated, Masked, ToJson(answer)));
                      }),
                Guard(this, [this, login](const BackendError& error) {
                    LogOnMainThread(Format("Login using custom device id failed: {0}", error.CodeName()));
                    connected_.SetValue(false);
                    const bool unknownAccount = error.code == BackendErrorCode::AccountNotFound ||
                                                error.code == BackendErrorCode::AccountDeleted;
                    login.Resolve(unknownAccount ? CloudActionResult::AccountNotFound
                                                 : CloudActionResult::UnknownError);
                }));

    // An answer that comes after this still takes effect; only the caller has stopped waiting.
    const auto timeout = Promise<CloudActionResult>::Create();
    GetApp()->Timer()->WaitForUnscaled(LoginTimeout).Done([timeout] { timeout.Resolve(CloudActionResult::Timeout); });
    return Promise<CloudActionResult>::Race(timeout, login);
}

// The order matters: profile_ is set before login_ is raised, so that listeners find LoggedIn()
// true, as the leaderboards need in order to build. connected_ turns true only after the profile
// is stored, so login listeners may still see the old connection state. Whoever waits for the
// promise finds all of it in place.
void PlayfabAuthManager::ProcessProfile(const InfoResultPayload* payload, const Promise<CloudActionResult>& promise) {
    if (!payload) {
        LogOnMainThread("ProcessPlayerInfo failed! Empty payload");
        return promise.Reject(MakeError("PLAYFAB: Empty payload!"));
    }
    const auto profile = std::make_shared<PlayfabProfile>(*payload, GetApp()->Net());
    profile_ = profile;
    // A listener that fails must not leave the login, and with it the start-up, unfinished.
    RunLogged([this] { login_.Raise(); });
    GetApp()->Serializator()->Serialize(*profile, true);
    RunLogged([this] { connected_.SetValue(true); });
    promise.Resolve(CloudActionResult::Success);
    ReportInstallReferrer();
}

void PlayfabAuthManager::ProcessExternalLogin(const std::any& payload, const Promise<CloudActionResult>& promise) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type, and ProcessProfile turns null into a rejection. The payload must hold the struct
    // itself, not a pointer to it.
    ProcessProfile(std::any_cast<InfoResultPayload>(&payload), promise);
}

// Runs the callback before returning if a session stands; otherwise a login decides which of the
// two functions runs. An outcome such as Timeout reaches onFailure as an error named after it, and
// an answer that arrives later does not run the callback.
void PlayfabAuthManager::WhenLoggedIn(Action<> callback, Action<const ErrorPtr&> onFailure) {
    if (LoggedIn() && connected_.Value())
        return callback();
    Login().Then(
        [callback, onFailure](CloudActionResult result) {
            result == CloudActionResult::Success ? callback() : onFailure(MakeError(EnumName(result)));
        },
        onFailure);
}

// The profile is gone from memory and storage before logout_ is raised, so listeners see
// LoggedIn() false.
void PlayfabAuthManager::Logout() {
    Slot<BackendClient>().ForgetAllCredentials();
    profile_ = nullptr;
    GetApp()->Serializator()->Delete<PlayfabProfile>();
    logout_.Raise();
}

IPromise<SetDisplayNameResult> PlayfabAuthManager::SetDisplayName(const std::string& name) {
    if (!connected_.Value())
        return Promise<SetDisplayNameResult>::Rejected(MakeError("Not connected"));
    const auto result = Promise<SetDisplayNameResult>::Create();
    const ErrorPtr refusal = Slot<BackendClient>().Send(
        UpdateUserTitleDisplayNameRequest{name},
        Guard(this,
              [this, result](const UpdateUserTitleDisplayNameResult& answer) {
                  LogOnMainThread("DisplayName changed: " + ToJson(answer));
                  // A logout may have dropped the profile while the request was under way; the
                  // backend has still changed the name, so the result stays Success.
                  if (profile_) {
                      profile_->SetName(answer.displayName);
                      profileChanged_.Raise(Profile());
                  }
                  result.Resolve(SetDisplayNameResult::Success);
              }),
        Guard(this, [this, result](const BackendError& error) {
            LogOnMainThread(Format("Error trying to set DisplayName: {0}", error.CodeName()));
            result.Resolve(SetDisplayNameResult::UnknownError);
        }));
    // A request that the client refuses to send rejects, unlike a backend error, which resolves
    // with UnknownError.
    if (refusal)
        result.Reject(refusal);
    return result;
}

IPromise<> PlayfabAuthManager::LinkNewCustomId(const std::string& newId) {
    const auto result = Promise<>::Create();
    CallBackend(LinkCustomIdRequest{newId},
                Guard(this,
                      [this, newId, result](const EmptyResult&) {
                          // Only a confirmed link changes the id, which the web link and the ad
                          // reports then carry until another login by custom id replaces it.
                          loggedInCustomId_ = newId;
                          result.Resolve();
                      }),
                RejectWithMessage(result));
    return result;
}

IPromise<PlayerProfile> PlayfabAuthManager::GetProfile(const std::string& playerId) {
    const auto result = Promise<PlayerProfile>::Create();
    // The success handler needs no Guard, since it holds only the promise and does not touch this
    // object.
    CallBackend(
        GetPlayerProfileRequest{playerId},
        [result](const GetPlayerProfileResult& answer) { result.Resolve(answer.playerProfile); },
        RejectWithMessage(result));
    return result;
}

void PlayfabAuthManager::LogOnMainThread(const std::string& text) {
    if (LogsEnabled())
        GetApp()->Timer()->WaitForMainThread().Done(Guard(this, [this, text] { Log("PLAYFAB: " + text); }));
}

} // namespace QuenvarFramework
