#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

class LinkFacebookButton;

struct CloudManagerWindowArgs {
    Ref<ICloudAuthentication> manager;

    /// Without it there is no social login button.
    Ref<IFacebookCloudAuthentication> facebook = {};

    /// The host's `ICloudSave` record. Without it there is no download button.
    const Type* cloudSaveType = nullptr;

    /// Takes a downloaded save that the player has chosen to apply.
    Action<const std::shared_ptr<ICloudSave>&> onSyncCloudSave = {};
};

/// The player's view of the account. Logged out, it offers the device's account or the social login; logged in, it
/// renames, links, fetches the cloud save and logs out.
class CloudManagerWindow : public WindowWithArgs<CloudManagerWindowArgs> {
public:
    using Args = CloudManagerWindowArgs;

    static void Describe(TypeBuilder<CloudManagerWindow>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const Args&) override { Refresh(); }
    void Refresh();
    void FillProfileInfo();
    void SetLoading(bool loading);
    void ShowError(CloudActionResult result);
    void ShowCloudSaveInfo(const std::shared_ptr<ICloudSave>& save);

    /// For a promise's rejection.
    Action<const ErrorPtr&> EndLoading();

    void OnPlayNowClick();
    void OnLoginToFacebookButtonClick();
    void OnConnectClick();
    void OnLogoutClick();
    void OnChangeNameClick();
    void OnDownloadCloudSaveClick();

    Ref<SceneObject> loadingPanel_;
    Ref<SceneObject> loginPanel_;
    Ref<SceneObject> profilePanel_;
    std::vector<Ref<SceneObject>> buttonsContainers_; ///< Hidden while loading.
    Ref<Button> playNowButton_;
    Ref<Button> logoutButton_;
    Ref<Button> loginToFacebookButton_;
    Ref<Button> downloadCloudSaveButton_;
    Ref<Button> connectButton_;
    Ref<Button> changeNameButton_;
    Ref<LinkFacebookButton> linkFacebookButton_;
    Ref<Label> connectionStatusText_;
    Ref<Label> profileNameText_;
    Color onlineStatusColor_{0, 1, 0};
    Color offlineStatusColor_{1, 0, 0};
};

} // namespace QuenvarFramework
