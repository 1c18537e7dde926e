#pragma once

#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "platform/referrer/InstallReferrer.h"

namespace QuenvarFramework {

/// Asks the install-referrer service. An error, or an empty referrer, is logged and rejects the request.
class AndroidReferrerProvider : public Module, public IInstallReferrerProvider {
public:
    static void Describe(TypeBuilder<AndroidReferrerProvider>& type);

    IPromise<ReferrerInfo> GetReferrer() override;

private:
    void OnCollected(const Platform::InstallReferrerInfo& info);

    std::vector<Promise<ReferrerInfo>> requests_;
};

} // namespace QuenvarFramework
