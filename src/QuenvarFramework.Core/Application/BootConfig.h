#pragma once

#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"

namespace QuenvarFramework {

/// The asset "Configs/BootConfig", with which every application begins.
struct BootConfig : Asset {
    static void Describe(TypeBuilder<BootConfig>& type);

    /// Throws if there is none.
    static std::shared_ptr<BootConfig> Main();

    /// Goes out with the backend's reports and claims.
    int buildNumber = 0;
    ModuleManifestLink modulesManifest = Link::Create<ModuleManifestLink>("ModuleManifest");
};

class BootConfigLink : public LinkTo<BootConfig> {
public:
    static void Describe(TypeBuilder<BootConfigLink>& type);
};

} // namespace QuenvarFramework
