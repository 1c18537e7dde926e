/*
 * Loads the boot configuration on first use and keeps it in a slot, from which later calls are
 * served.
 */
#include "QuenvarFramework.Core/Application/BootConfig.h"

#include "engine/base/Slot.h"

namespace QuenvarFramework {

void BootConfig::Describe(TypeBuilder<BootConfig>& type) {
    type.Field("buildNumber", &BootConfig::buildNumber).Field("modulesManifest", &BootConfig::modulesManifest);
}

std::shared_ptr<BootConfig> BootConfig::Main() {
    const std::string path = "Configs/BootConfig";
    // A reference, so that the assignment below fills the slot itself. A failed load leaves it
    // empty, and the next call tries again.
    auto& main = Slot<std::shared_ptr<BootConfig>>();
    if (!main)
        main = Resources::Load<BootConfig>(path);
    if (!main)
        throw Error(ErrorKind::FileNotFound, "BootConfig not found! Should be at Resources/" + path);
    return main;
}

void BootConfigLink::Describe(TypeBuilder<BootConfigLink>& type) {
    type.Base<Link>().Declare(LinkFolderAttribute{"Configs"});
}

} // namespace QuenvarFramework
