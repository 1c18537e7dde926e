#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/base/DateTime.h"

namespace QuenvarFramework {

struct ReferrerInfo {
    std::string referrer;
    DateTime clickTime;
    DateTime installTime;
};

/// Says what led to this install.
class IInstallReferrerProvider : public virtual IModule {
public:
    static void Describe(TypeBuilder<IInstallReferrerProvider>& type);

    virtual IPromise<ReferrerInfo> GetReferrer() = 0;
};

} // namespace QuenvarFramework
