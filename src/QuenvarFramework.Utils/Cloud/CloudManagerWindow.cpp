/*
 * Runs the account window: `Refresh` picks the login or the profile panel from the manager's login
 * state, and a loading panel takes the place of the button containers while a request runs. Each
 * request made here turns the loading state on first, and its handlers then turn it off, refresh
 * the view or hide the window. The manager, the social login and the save type come from the
 * window's arguments.
 */
#include "QuenvarFramework.Utils/Cloud/CloudManagerWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Cloud/SocialButtons.h"
#include "QuenvarFramework.Utils/Cloud/SyncCloudSaveWindowPopUp.h"
#include "QuenvarFramework.Utils/Windows/EnterTextWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void CloudManagerWindow::Describe(TypeBuilder<CloudManagerWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("loadingPanel", &CloudManagerWindow::loadingPanel_)
        .Field("loginPanel", &CloudManagerWindow::loginPanel_)
        .Field("profilePanel", &CloudManagerWindow::profilePanel_)
        .Field("buttonsContainers", &CloudManagerWindow::buttonsContainers_)
        .Field("playNowButton", &CloudManagerWindow::playNowButton_)
        .Field("logoutButton", &CloudManagerWindow::logoutButton_)
        .Field("loginToFacebookButton", &CloudManagerWindow::loginToFacebookButton_)
        .Field("downloadCloudSaveButton", &CloudManagerWindow::downloadCloudSaveButton_)
        .Field("connectButton", &CloudManagerWindow::connectButton_)
        .Field("changeNameButton", &CloudManagerWindow::changeNameButton_)
        .Field("linkFacebookButton", &CloudManagerWindow::linkFacebookButton_)
        .Field("connectionStatusText", &CloudManagerWindow::connectionStatusText_)
        .Field("profileNameText", &CloudManagerWindow::profileNameText_)
        .Field("onlineStatusColor", &CloudManagerWindow::onlineStatusColor_)
        .Field("offlineStatusColor", &CloudManagerWindow::offlineStatusColor_);
}

void CloudManagerWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    playNowButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnPlayNowClick));
    loginToFacebookButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnLoginToFacebookButtonClick));
    downloadCloudSaveButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnDownloadCloudSaveClick));
    logoutButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnLogoutClick));
    connectButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnConnectClick));
    changeNameButton_->onClick.Subscribe(Bind(this, &CloudManagerWindow::OnChangeNameClick));
    // The player types this name, so markup in it is shown as written and not applied.
    profileNameText_->SetRichText(false);
    SetLoading(false);
}

// ---- The view

void CloudManagerWindow::Refresh() {
    const bool loggedIn = Arguments().manager->LoggedIn();
    // A login that succeeds hides the window with the loading panel still on, so the next showing
    // has to clear it.
    SetLoading(false);
    profilePanel_->SetActive(loggedIn);
    loginPanel_->SetActive(!loggedIn);
    // The click handler calls the social login without a test, so its button must stay hidden when
    // the arguments carry none.
    loginToFacebookButton_->Owner().SetActive(static_cast<bool>(Arguments().facebook));
    if (loggedIn)
        FillProfileInfo();
}

// Runs from `Refresh` and also after a connection attempt, which may have failed. It therefore
// asks for the login state again and can show the offline text with the connect button.
void CloudManagerWindow::FillProfileInfo() {
    const bool loggedIn = Arguments().manager->LoggedIn();
    // Without a profile the label keeps the text it had.
    if (const std::shared_ptr<ICloudProfile> profile = Arguments().manager->Profile())
        profileNameText_->SetText(profile->DisplayName());
    connectionStatusText_->SetText(App<>::Core()->Local()->GetText(loggedIn ? "#online" : "#offline"));
    connectionStatusText_->SetColor(loggedIn ? onlineStatusColor_ : offlineStatusColor_);
    connectButton_->Owner().SetActive(!loggedIn);
    linkFacebookButton_->Owner().SetActive(loggedIn);
    // The download handler dereferences `cloudSaveType`, so the button must not be offered while
    // that is null.
    downloadCloudSaveButton_->Owner().SetActive(loggedIn && Arguments().cloudSaveType);
}

void CloudManagerWindow::SetLoading(bool loading) {
    loadingPanel_->SetActive(loading);
    for (const Ref<SceneObject>& container : buttonsContainers_)
        container->SetActive(!loading);
}

// Serves requests whose rejection gets no message: the error is dropped and the buttons come back.
Action<const ErrorPtr&> CloudManagerWindow::EndLoading() {
    return Guard(this, [this](const ErrorPtr&) { SetLoading(false); });
}

// The text's key is `#` followed by the enumerator's name, as in `#UnknownError`, so a result that
// can arrive here needs a localized text under that name. It ends the loading state itself, and
// callers need not.
void CloudManagerWindow::ShowError(CloudActionResult result) {
    SetLoading(false);
    Manager()->Show<PopUpWindow>(App<>::Core()->Local()->GetText("#" + EnumName(result)));
}

// Asks the player about the save and passes it to the host only on a yes. The handler's capture
// keeps the save alive until the answer comes.
void CloudManagerWindow::ShowCloudSaveInfo(const std::shared_ptr<ICloudSave>& save) {
    Manager()->Show<SyncCloudSaveWindowPopUp, std::shared_ptr<ICloudSave>, bool>(save).Done(
        Guard(this, [this, save](bool apply) {
            // A copy, since the host may show this window again from its handler.
            if (const auto onSync = Arguments().onSyncCloudSave; apply)
                onSync(save);
        }));
}

// ---- The buttons

void CloudManagerWindow::OnPlayNowClick() {
    SetLoading(true);
    Arguments().manager->LoginWithDeviceId().Then(Guard(this, [this](CloudActionResult) { Hide(); }), EndLoading());
}

void CloudManagerWindow::OnLoginToFacebookButtonClick() {
    SetLoading(true);
    // The promise can resolve with a result that is not a success, so the result is checked here
    // and its message shown. A rejection goes to `EndLoading` and shows none.
    const auto onResult = [this](CloudActionResult result) {
        result == CloudActionResult::Success ? Hide() : ShowError(result);
    };
    Arguments().facebook->Login().Then(Guard(this, onResult), EndLoading());
}

void CloudManagerWindow::OnConnectClick() {
    // `FillProfileInfo` brings this button back after the attempt if the player is still not
    // logged in.
    connectButton_->Owner().SetActive(false);
    SetLoading(true);
    // Both outcomes end here, with a rejection passed in as `UnknownError`. Either branch ends the
    // loading state, and the profile is filled last so that status, buttons and name match the
    // manager's state after the attempt.
    const auto finish = [this](CloudActionResult result) {
        result == CloudActionResult::Success ? SetLoading(false) : ShowError(result);
        FillProfileInfo();
    };
    Arguments().manager->Login().Then(
        Guard(this, finish), Guard(this, [finish](const ErrorPtr&) { finish(CloudActionResult::UnknownError); }));
}

void CloudManagerWindow::OnLogoutClick() {
    Arguments().manager->Logout();
    // The login state is read again at once, so the login panel appears only if `Logout` has taken
    // effect by the time it returns.
    Refresh();
}

void CloudManagerWindow::OnChangeNameClick() {
    const std::shared_ptr<ICloudProfile> profile = Arguments().manager->Profile();
    // Renaming needs a profile, for the text to start from, and a live connection. Without either
    // the click does nothing.
    if (!profile || !Arguments().manager->Connected().Value())
        return;
    // The limits of 3 and 12 characters go to the text window along with the current name; the
    // answer is not measured again here.
    const EnterTextArgs question{
        .titleKey = "#enter_name", .characherLimit = 12, .minCharsAmount = 3, .originalText = profile->DisplayName()};
    // Loading starts only once a name has been entered, so the buttons stay while the player
    // types. The rename's result is not examined: `Refresh` reads the name back from the profile,
    // which shows whatever name is in force.
    const auto rename = [this](const std::string& name) {
        SetLoading(true);
        Arguments().manager->SetDisplayName(name).Then(Guard(this, [this](SetDisplayNameResult) { Refresh(); }),
                                                       EndLoading());
    };
    Manager()->Show<EnterTextWindow, EnterTextArgs, std::string>(question).Done(Guard(this, rename));
}

void CloudManagerWindow::OnDownloadCloudSaveClick() {
    SetLoading(true);
    const auto onSave = [this](const std::shared_ptr<ICloudSave>& save) {
        ShowCloudSaveInfo(save);
        SetLoading(false);
    };
    // `ShowError` leaves the loading state too, so both outcomes of the download give the buttons
    // back.
    const auto onError = [this](const ErrorPtr&) { ShowError(CloudActionResult::UnknownError); };
    Arguments().manager->DownloadSaveData(*Arguments().cloudSaveType).Then(Guard(this, onSave), Guard(this, onError));
}

} // namespace QuenvarFramework
