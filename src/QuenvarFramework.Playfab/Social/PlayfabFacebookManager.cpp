/*
 * Joins the network's own login to the backend account. Login and LinkAccount both take the
 * profile the network already has or ask for a network login first, then send its access token to
 * the backend. After a backend login the payload goes to the login module, listeners are told, and
 * the device is linked. Linking and unlinking update the login module's profile once the backend
 * has agreed, and IsLinked reads its answer from there. GetInitPromise has to run first, since it
 * fetches the modules that the other methods use.
 */
#include "QuenvarFramework.Playfab/Social/PlayfabFacebookManager.h"

#include "QuenvarFramework.Core/Contracts/IFacebookProfile.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {
using namespace Platform;

void PlayfabFacebookManager::Describe(TypeBuilder<PlayfabFacebookManager>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<Module>()
        .Implements<IFacebookCloudAuthentication>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<PlayfabConfig>())
        .Declare(DependsOnModules::Of<IFacebookProfile, ICloudAuthentication, INetworkManager>());
}

IPromise<> PlayfabFacebookManager::GetInitPromise() {
    // A missing IFacebookProfile does not fail the start: the pointer stays null and each
    // operation that needs it reports that through ReportMissingNetwork.
    auth_ = GetApp()->GetModule<ICloudAuthentication>();
    facebook_ = GetApp()->GetModule<IFacebookProfile>();
    config_ = GetModuleConfig<PlayfabConfig>();
    return Promise<>::Resolved();
}

bool PlayfabFacebookManager::IsLinked() const {
    // The order matters, because the profile is asked for only once a login is known to exist.
    return auth_ && auth_->LoggedIn() && auth_->Profile()->LinkedToFacebook();
}

std::shared_ptr<FacebookProfile> PlayfabFacebookManager::Profile() const {
    return IsLinked() ? auth_->Profile()->GetFacebookProfile() : nullptr;
}

// A returned error means that the caller has to stop. Login turns it into a result code, while
// LinkAccount and UnlinkAccount reject with it.
ErrorPtr PlayfabFacebookManager::ReportMissingNetwork() const {
    if (facebook_)
        return nullptr;
    LogError("Cannot use Facebook. IFacebookProfile Module not found");
    return MakeError(ErrorKind::NotSupported, "IFacebookProfile Module not found");
}

// ---- Logging in

IPromise<CloudActionResult> PlayfabFacebookManager::Login() {
    if (ReportMissingNetwork())
        return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);
    const auto result = Promise<CloudActionResult>::Create();
    // A profile from an earlier network login is used as it is, without asking the player again.
    if (const ProfilePtr profile = facebook_->Profile()) {
        LoginWithFacebook(*profile, result);
        return result;
    }

    Log("Facebook profile not found. Logging in...");
    const auto fail = [this, result](const std::string& why) {
        Log("Logging to Facebook failed: " + why);
        result.Resolve(CloudActionResult::UnknownError);
    };
    const auto onAnswer = [this, result, fail](const FacebookAuthResult& answer) {
        if (!answer.profile)
            return fail(answer.error);
        Log("Logged in to Facebook. Proceeding...");
        LoginWithFacebook(*answer.profile, result);
    };
    // The network can fail in two ways, by an answer without a profile or by a rejected promise,
    // and both end in the same fail step.
    facebook_->Login().Then(Guard(this, onAnswer),
                            Guard(this, [fail](const ErrorPtr& error) { fail(error->Message()); }));
    return result;
}

// On success the promise is passed on to ProcessExternalLogin; only a backend error settles it
// here.
void PlayfabFacebookManager::LoginWithFacebook(const FacebookProfile& profile,
                                               const Promise<CloudActionResult>& result) {
    Log("Logging to Facebook using access token...");
    const auto onResult = [this, result](const LoginResult& answer) {
        Log("Logged to Facebook. Getting player info...");
        // The login module takes in the payload before listeners are told, so that they find its
        // state up to date. A login without a payload hands over an empty std::any.
        auth_->ProcessExternalLogin(answer.infoResultPayload ? *answer.infoResultPayload : std::any(), result);
        // Wrapped so that a listener that throws does not keep the device from being linked.
        RunLogged([this] { login_.Raise(); });
        // The promise is dropped on purpose: a device link that fails is logged and leaves the
        // login's outcome alone.
        LinkDevice();
    };
    const auto onError = [this, result](const BackendError& error) {
        Log("Logging to Facebook using access token failed! " + error.message);
        result.Resolve(CloudActionResult::AccountNotFound);
    };
    // This module's own configuration comes first, and the login module's title id serves when
    // there is none. TitleId throws if the configured id is empty.
    const std::string titleId = config_ ? config_->TitleId() : auth_->TitleId();
    CallBackend(LoginWithFacebookRequest{titleId, profile.accessToken, PlayfabAuthManager::LoginInfo},
                Guard(this, onResult), Guard(this, onError));
}

// ---- Linking

IPromise<std::shared_ptr<FacebookProfile>> PlayfabFacebookManager::LinkAccount() {
    Log("Trying to link Facebook account...");
    if (const ErrorPtr missing = ReportMissingNetwork())
        return Promise<ProfilePtr>::Rejected(missing);
    const auto result = Promise<ProfilePtr>::Create();
    if (const ProfilePtr profile = facebook_->Profile()) {
        LinkFacebookAccount(profile, result);
        return result;
    }

    const auto onAnswer = [this, result](const FacebookAuthResult& answer) {
        if (answer.success && answer.profile)
            LinkFacebookAccount(answer.profile, result);
        else
            result.Reject(MakeError(""));
    };
    // The rejection handler uses only the promise and nothing of this module, so it needs no
    // Guard.
    facebook_->Login().Then(Guard(this, onAnswer), [result](const ErrorPtr& error) { result.Reject(error); });
    return result;
}

void PlayfabFacebookManager::LinkFacebookAccount(const ProfilePtr& profile, const Promise<ProfilePtr>& result) {
    // SendLink is handed over as the step to take once logged in, since the link request acts on
    // the account of the current login.
    auth_->CheckLogin(Guard(this, [this, profile, result] { SendLink(profile, result); }), result);
}

void PlayfabFacebookManager::SendLink(const ProfilePtr& profile, const Promise<ProfilePtr>& result) {
    const auto onResult = [this, profile, result](const EmptyResult& answer) {
        Log("Facebook account linked: " + ToJson(answer));
        // The login may have ended while the request was under way. The local profile is then left
        // alone, but the promise still resolves, as the backend has made the link.
        if (auth_->LoggedIn())
            auth_->Profile()->LinkFacebookProfile(profile);
        result.Resolve(profile);
    };
    const auto onError = [this, result](const BackendError& error) {
        Log("Facebook account linking failed: " + error.message);
        result.Reject(MakeError(error.message));
    };
    CallBackend(LinkFacebookAccountRequest{profile->accessToken}, Guard(this, onResult), Guard(this, onError));
}

IPromise<> PlayfabFacebookManager::UnlinkAccount() {
    if (const ErrorPtr missing = ReportMissingNetwork())
        return Promise<>::Rejected(missing);
    // The checks run from the general to the particular, and each rejects before a request is
    // sent. IsLinked also covers the case of no login.
    if (!auth_->Connected().Value())
        return Promise<>::Rejected(MakeError("Cannot unlink facebook account! Not connected!"));
    if (!IsLinked())
        return Promise<>::Rejected(MakeError("Facebook account not linked!"));

    Log("Trying to unlink Facebook account...");
    const auto result = Promise<>::Create();
    const auto onResult = [this, result](const EmptyResult&) {
        // The local profile is cleared and the network logged out before the promise resolves, so
        // whoever waits on it already sees the unlinked state.
        if (auth_->LoggedIn())
            auth_->Profile()->UnlinkFacebookProfile();
        facebook_->Logout();
        result.Resolve();
        Log("Facebook account unlinked!");
    };
    const auto onError = [this, result](const BackendError& error) {
        result.Reject(MakeError(error.message));
        Log("Error trying to unlink Facebook account! " + error.message);
    };
    CallBackend(UnlinkFacebookAccountRequest{}, Guard(this, onResult), Guard(this, onError));
    return result;
}

// The request type depends on the platform, so a platform other than these two is rejected without
// reaching the backend.
IPromise<> PlayfabFacebookManager::LinkDevice() {
    Device& device = Slot<Device>();
    if (device.GetPlatform() == DevicePlatform::Android) {
        return SendDeviceLink(LinkAndroidDeviceIdRequest{device.UniqueId(), device.Model(), device.OperatingSystem()},
                              "Android");
    }
    if (device.GetPlatform() == DevicePlatform::IPhone)
        return SendDeviceLink(LinkIosDeviceIdRequest{device.UniqueId(), device.Model(), device.OperatingSystem()},
                              "IOS");
    return Promise<>::Rejected(
        MakeError(ErrorKind::NotSupported, Format("PLAYFAB: {0} platform not supported for linking device id.",
                                                  EnumName(device.GetPlatform()))));
}

// The request type is the only thing that differs between platforms. Both uses are in LinkDevice
// above, which lets the body stay out of the header.
template <class Request>
IPromise<> PlayfabFacebookManager::SendDeviceLink(const Request& request, const std::string& system) {
    const auto result = Promise<>::Create();
    const auto onResult = [this, system, result](const EmptyResult& answer) {
        Log(system + " device linked: " + ToJson(answer));
        result.Resolve();
    };
    const auto onError = [this, system, result](const BackendError& error) {
        Log(system + " device linking failed: " + error.CodeName());
        // The rejection carries the error's code name, unlike SendLink and UnlinkAccount, which
        // pass on its message.
        result.Reject(MakeError(error.CodeName()));
    };
    CallBackend(request, Guard(this, onResult), Guard(this, onError));
    return result;
}

} // namespace QuenvarFramework
