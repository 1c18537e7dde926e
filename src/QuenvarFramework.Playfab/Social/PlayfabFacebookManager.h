#pragma once

#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

class ICloudAuthentication;
class IFacebookProfile;
struct PlayfabConfig;

/// Reaches the backend account through a social-network account, and links and unlinks the two. The network's own login
/// is the host's `IFacebookProfile`; without one every operation fails. Whether the player is linked is always read
/// from the login module's profile. docs/social.md shows how a host sets this up.
class PlayfabFacebookManager final : public Module, public IFacebookCloudAuthentication {
public:
    explicit PlayfabFacebookManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<PlayfabFacebookManager>& type);

    std::shared_ptr<FacebookProfile> Profile() const override;
    bool IsLinked() const override;

    /// Never creates an account: whatever the backend refuses is `AccountNotFound`.
    IPromise<CloudActionResult> Login() override;

    /// After the login module's own login event.
    Event<>& OnLogin() override { return login_; }

    /// Logs in first where need be, to the network and to the backend. A link to another account is not taken over.
    IPromise<std::shared_ptr<FacebookProfile>> LinkAccount() override;

    /// Also logs out of the network.
    IPromise<> UnlinkAccount() override;

    /// Ties this device to the account. Every social login does so.
    IPromise<> LinkDevice();

private:
    using ProfilePtr = std::shared_ptr<FacebookProfile>;

    IPromise<> GetInitPromise() override;

    /// Null if the host's module is there.
    ErrorPtr ReportMissingNetwork() const;

    void LoginWithFacebook(const FacebookProfile& profile, const Promise<CloudActionResult>& result);
    void LinkFacebookAccount(const ProfilePtr& profile, const Promise<ProfilePtr>& result);
    void SendLink(const ProfilePtr& profile, const Promise<ProfilePtr>& result);

    template <class Request>
    IPromise<> SendDeviceLink(const Request& request, const std::string& system);

    Ref<IFacebookProfile> facebook_;
    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<PlayfabConfig> config_;
    Event<> login_;
};

} // namespace QuenvarFramework
