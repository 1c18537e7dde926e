#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/SharedData/FacebookProfile.h"

namespace QuenvarFramework {

/// The social network's own login. The host supplies the module, if it wants one.
class IFacebookProfile : public virtual IModule {
public:
    static void Describe(TypeBuilder<IFacebookProfile>& type);

    virtual Event<const std::shared_ptr<FacebookProfile>&>& OnLogin() = 0;

    /// Null when not logged in.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;

    /// May also reject.
    virtual IPromise<FacebookAuthResult> Login() = 0;
    virtual void Logout() = 0;
};

} // namespace QuenvarFramework
