#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/SharedData/CloudResults.h"
#include "QuenvarFramework.Core/SharedData/FacebookProfile.h"

namespace QuenvarFramework {

/// Logs in to the backend through a social-network account, and links the two.
class IFacebookCloudAuthentication : public virtual IModule {
public:
    static void Describe(TypeBuilder<IFacebookCloudAuthentication>& type);

    /// Null unless logged in and linked.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;

    virtual IPromise<std::shared_ptr<FacebookProfile>> LinkAccount() = 0;
    virtual IPromise<> UnlinkAccount() = 0;
    virtual IPromise<CloudActionResult> Login() = 0;
    virtual bool IsLinked() const = 0;
    virtual Event<>& OnLogin() = 0;
};

} // namespace QuenvarFramework
