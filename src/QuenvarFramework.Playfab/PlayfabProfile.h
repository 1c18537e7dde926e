#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudProfile.h"
#include "platform/backend/BackendRecords.h"

namespace QuenvarFramework {

class INetworkManager;

/// The player's profile, as the last login delivered it. Only that payload is stored.
class PlayfabProfile final : public Object, public ICloudProfile {
public:
    PlayfabProfile() = default;

    /// Starts the avatar's download, if there is one and a network to fetch it with.
    PlayfabProfile(Platform::InfoResultPayload info, const Ref<INetworkManager>& network);

    static void Describe(TypeBuilder<PlayfabProfile>& type);

    std::string Id() const override { return info_.playerProfile ? info_.playerProfile->playerId : ""; }
    std::string DisplayName() const override { return info_.playerProfile ? info_.playerProfile->displayName : ""; }
    std::shared_ptr<FacebookProfile> GetFacebookProfile() override;

    /// An empty handle on a profile that was read back from the store.
    IPromise<std::shared_ptr<Texture>> Avatar() const override { return avatar_; }

    void UnlinkFacebookProfile() override;
    bool LinkedToFacebook() const override;
    void LinkFacebookProfile(std::shared_ptr<FacebookProfile> facebookProfile) override;

    void SetName(const std::string& displayName);

private:
    Platform::InfoResultPayload info_;
    IPromise<std::shared_ptr<Texture>> avatar_;
    std::shared_ptr<FacebookProfile> facebookProfile_;
};

} // namespace QuenvarFramework
