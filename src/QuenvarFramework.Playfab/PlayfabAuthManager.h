/*
 * Holds the state of the player's account and the calls that change it. A login fills the profile,
 * the custom id and the connection state, which the cloud data calls, the web link and the ad
 * reports then draw on. A stored profile makes the module logged in before it is connected, so the
 * two are asked separately. The config is read during initialization, and the title id cannot be
 * had before that.
 */
#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Playfab/PlayfabConfig.h"
#include "QuenvarFramework.Playfab/PlayfabProfile.h"

namespace QuenvarFramework {

/// Keeps one anonymous account for the device. At start-up it waits for the player's consent, without which it never
/// logs in, and then for the first login, whatever comes of that. It also reports watched ads and the install referrer.
class PlayfabAuthManager final : public Module, public ICloudAuthentication {
public:
    // The whole save lies under this one key. With a different value GetData would miss existing
    // saves with NotFound, and RestoreCloudSave would take the cloud for empty.
    static constexpr const char* SaveDataKey = "save_data";

    /// What every login asks to have back.
    static constexpr Platform::InfoRequestParameters LoginInfo{.getPlayerProfile = true, .getUserAccountInfo = true};

    explicit PlayfabAuthManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<PlayfabAuthManager>& type);

    std::string Host() const override { return host_; }
    // Lasts only if called after GetInitPromise, which sets the host from the config.
    void SetHost(std::string host) { host_ = std::move(host); }
    std::string LoggedInCustomId() const override { return loggedInCustomId_; }
    std::string TitleId() const override { return Config().TitleId(); }

    Event<>& OnLogin() override { return login_; }
    Event<>& OnLoginAttempt() override { return loginAttempt_; }
    Event<>& OnLogout() override { return logout_; }
    Event<>& OnUserOpenedWebInterface() override { return userOpenedWebInterface_; }
    // Raised when the backend has confirmed a new display name, not by a login or a logout.
    Event<const std::shared_ptr<ICloudProfile>&>& OnProfileChanged() override { return profileChanged_; }

    // Also true for a profile restored from storage, without any connection.
    bool LoggedIn() const override { return profile_ != nullptr; }
    const IStatefulEvent<bool>& Connected() const override { return connected_; }
    std::shared_ptr<ICloudProfile> Profile() const override { return profile_; }

    IPromise<CloudActionResult> Login() override;
    IPromise<CloudActionResult> LoginWithDeviceId() override;
    void WhenLoggedIn(Action<> callback, Action<const ErrorPtr&> onFailure) override;
    void ProcessExternalLogin(const std::any& payload, const Promise<CloudActionResult>& promise) override;
    void Logout() override;
    void NotifyAboutDisconnect() override { connected_.SetValue(false); }

    IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) override;
    IPromise<> LinkNewCustomId(const std::string& newId);
    IPromise<Platform::PlayerProfile> GetProfile(const std::string& playerId);

    using ICloudAuthentication::DownloadSaveData;
    IPromise<> UploadData(const std::string& key, const std::string& data) override;
    IPromise<std::string> GetData(const std::string& key) override;
    IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) override;
    IPromise<> UploadSaveRecord(Instance data) override;
    IPromise<std::shared_ptr<ICloudSave>> GetSaveRecord(const Type& type, Delegate<Value()> defaultSaveData) override;
    void OpenWebInterface() override;

private:
    // Stays pending when consent is refused, and rejects when the title id is empty.
    IPromise<> GetInitPromise() override;
    const PlayfabConfig& Config() const;
    IPromise<bool> AskForConsent();

    IPromise<std::string> GetAdvertisingId();
    IPromise<CloudActionResult> LoginWithCustomId(const std::string& id, bool createAccount);
    void ProcessProfile(const Platform::InfoResultPayload* payload, const Promise<CloudActionResult>& promise);

    void ListenToAds();
    void ReportRewardedAd(const std::string& placement);
    void ReportInterstitialAd();
    void ReportInstallReferrer();

    // Resolves in either case: with the cloud's save, or with `fresh` if the download fails.
    void RestoreCloudSave(const Value& fresh, const Promise<std::shared_ptr<ICloudSave>>& result);
    void OpenWebLink();
    void LogOnMainThread(const std::string& text);

    Event<> login_;
    Event<> logout_;
    Event<> loginAttempt_;
    Event<> userOpenedWebInterface_;
    Event<const std::shared_ptr<ICloudProfile>&> profileChanged_;
    std::string host_;
    std::shared_ptr<PlayfabConfig> config_;
    StatefulEvent<bool> connected_;
    std::shared_ptr<PlayfabProfile> profile_;
    // Not restored with the profile, so it is empty from start-up until a login has been answered.
    std::string loggedInCustomId_;
    bool hasConsent_ = false;
};

} // namespace QuenvarFramework
