#pragma once

#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

/// For a platform without a referrer service: every install is "organic", and its times are those of the call.
class ReferrerProviderIOS : public Module, public IInstallReferrerProvider {
public:
    static void Describe(TypeBuilder<ReferrerProviderIOS>& type);

    IPromise<ReferrerInfo> GetReferrer() override;
};

} // namespace QuenvarFramework
