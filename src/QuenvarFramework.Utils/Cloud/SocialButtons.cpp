/*
 * Keeps two social account buttons in step with their modules: one for the login to the network,
 * one for the link to the backend account. Each obtains its module once the application's start-up
 * promise is done, and subscribes to that module's logins. Clicks, logins and refreshes all end in
 * the shared base's ShowState, where a null profile stands for logged out or unlinked. The link
 * button also swaps its content for a loading icon during an operation, and that icon's active
 * state is its only record that one is pending.
 */
#include "QuenvarFramework.Utils/Cloud/SocialButtons.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/IFacebookProfile.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void SocialButton::Describe(TypeBuilder<SocialButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("statusText", &SocialButton::statusText_)
        .Field("statusCheckmark", &SocialButton::statusCheckmark_)
        .Field("nameText", &SocialButton::nameText_);
}

void SocialButton::ShowState(std::string_view statusKey, const std::shared_ptr<FacebookProfile>& profile) {
    // The name may arrive after a newer state has been drawn. Each call takes a new number and the
    // callback writes only if its own is still the latest: a name requested by call 1 is dropped
    // once a logout has made call 2.
    const unsigned state = ++latestState_;
    statusCheckmark_->SetActive(profile != nullptr);
    statusText_->SetText(App<>::Core()->Local()->GetText(statusKey));
    if (!nameText_)
        return;
    nameText_->SetRichText(false);
    // A placeholder until the name arrives. It stays if the profile offers no name to wait for.
    nameText_->SetText(profile ? "..." : "");
    if (!profile || !profile->name)
        return;
    profile->name.Done(Guard(this, [this, state](const std::string& name) {
        if (state == latestState_)
            nameText_->SetText(name);
    }));
}

// ---- FacebookLoginButton

void FacebookLoginButton::Describe(TypeBuilder<FacebookLoginButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<SocialButton>();
}

void FacebookLoginButton::OnEnable() {
    // Every time: unlinking the account logs out of the network, and no event tells of that.
    App<>::InitPromise().Done(Bind(this, &FacebookLoginButton::Refresh));
}

void FacebookLoginButton::Refresh() {
    facebook_ = App<>::Core()->GetModule<IFacebookProfile>();
    if (!facebook_)
        return;
    // Refresh runs on every enabling. Resubscribing the same Bind keeps it to one call for each
    // login.
    facebook_->OnLogin().Resubscribe(Bind(this, &FacebookLoginButton::UpdateProfile));
    UpdateProfile(facebook_->Profile());
}

void FacebookLoginButton::UpdateProfile(const std::shared_ptr<FacebookProfile>& profile) {
    ShowState(profile ? "#logout" : "#login", profile);
}

void FacebookLoginButton::OnPointerClick(const PointerEvent&) {
    if (!facebook_)
        return;
    if (facebook_->Profile()) {
        facebook_->Logout();
        // The subscription covers logins only, so the logged-out look has to be drawn here.
        return UpdateProfile(nullptr);
    }
    facebook_->Login().Done(Guard(
        this, [this](const FacebookAuthResult& result) { UpdateProfile(result.success ? result.profile : nullptr); }));
}

// ---- LinkFacebookButton

void LinkFacebookButton::Describe(TypeBuilder<LinkFacebookButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<SocialButton>()
        .Field("loadingIcon", &LinkFacebookButton::loadingIcon_)
        .Field("contentRoot", &LinkFacebookButton::contentRoot_);
}

// Later enablings leave a running operation alone, because Refresh ends in SetLoading(false) and
// would hide its icon too early.
void LinkFacebookButton::OnEnable() {
    // The link may have changed while the button was away. One that still read "Link" would then unlink.
    if (!facebook_)
        App<>::InitPromise().Done(Bind(this, &LinkFacebookButton::SetUp));
    else if (!loadingIcon_->IsActiveSelf())
        Refresh();
}

// Without the module facebook_ stays null, so another enabling would try the set-up again.
void LinkFacebookButton::SetUp() {
    facebook_ = App<>::Core()->GetModule<IFacebookCloudAuthentication>();
    if (!facebook_)
        return Owner().SetActive(false);
    facebook_->OnLogin().Resubscribe(Bind(this, &LinkFacebookButton::Refresh));
    Refresh();
}

// Being logged in to the network is not enough: the profile counts only while the accounts are
// linked.
void LinkFacebookButton::Refresh() {
    SetLinked(facebook_->IsLinked() ? facebook_->Profile() : nullptr);
}

void LinkFacebookButton::SetLoading(bool loading) {
    loadingIcon_->SetActive(loading);
    contentRoot_->SetActive(!loading);
}

void LinkFacebookButton::SetLinked(const std::shared_ptr<FacebookProfile>& profile) {
    SetLoading(false);
    ShowState(profile ? "#unlink_account" : "#link_account", profile);
}

void LinkFacebookButton::OnPointerClick(const PointerEvent&) {
    // The way out of a social login that never answers. The operation goes on.
    if (loadingIcon_->IsActiveSelf())
        return SetLoading(false);
    if (!facebook_)
        return;
    SetLoading(true);
    const Action<const ErrorPtr&> onFailed = Bind(this, &LinkFacebookButton::OnFailed);
    // The choice follows the module's state at the click, not the caption. Success ends in
    // SetLinked and failure in OnFailed, and both switch the loading icon off.
    if (facebook_->IsLinked())
        facebook_->UnlinkAccount().Then(Guard(this, [this] { SetLinked(nullptr); }), onFailed);
    else
        facebook_->LinkAccount().Then(Bind(this, &LinkFacebookButton::SetLinked), onFailed);
}

// An error without a text shows a general key instead, so the pop-up is not blank.
void LinkFacebookButton::OnFailed(const ErrorPtr& error) {
    SetLoading(false);
    const std::string message = error->Message();
    App<>::Core()->WindowsManager()->Show<PopUpWindow>(message.empty() ? "#UnknownError" : message);
    Log::Exception(error);
}

} // namespace QuenvarFramework
