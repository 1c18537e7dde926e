#pragma once

#include "QuenvarFramework.Core/SharedData/FacebookProfile.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// The logged-in player's profile.
class ICloudProfile {
public:
    static void Describe(TypeBuilder<ICloudProfile>& type);

    virtual ~ICloudProfile() = default;

    /// The backend's identifier of the player.
    virtual std::string Id() const = 0;
    virtual std::string DisplayName() const = 0;

    /// The linked social-network profile, or null.
    virtual std::shared_ptr<FacebookProfile> GetFacebookProfile() = 0;

    /// Stays pending if there is no picture.
    virtual IPromise<std::shared_ptr<Texture>> Avatar() const = 0;

    virtual void UnlinkFacebookProfile() = 0;
    virtual bool LinkedToFacebook() const = 0;
    virtual void LinkFacebookProfile(std::shared_ptr<FacebookProfile> facebookProfile) = 0;
};

} // namespace QuenvarFramework
