#pragma once

#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"
#include "VantrelSDK/FrameworkNames.h"

namespace VantrelSDK {

/// The asset "ModuleManifest": the SDK's modules, in the order of their creation. The shipped one leaves
/// `notifications` and `offerWall` empty, for a host to fill.
class ModuleManifest : public BaseModuleManifest {
public:
    static void Describe(TypeBuilder<ModuleManifest>& type);

    /// One build runs as either platform, so on an iPhone the Android referrer provider gives way to that one's own.
    std::vector<ModuleLink> GetModuleLinks() const override;

private:
    ModuleLink progress_;
    ModuleLink auth_;
    ModuleLink wallet_;
    ModuleLink script_;
    ModuleLink cloudConfig_;
    ModuleLink privacy_;
    ModuleLink ads_;
    ModuleLink analytics_;
    ModuleLink notifications_;
    ModuleLink installReferrer_;
    ModuleLink rateUs_;
    ModuleLink offerWall_;
    ModuleLink offerWallReceiver_;
    ModuleLink adsLogger_;
    ModuleLink customOfferWall_;
    ModuleLink serializator_;
    ModuleLink resourcesManager_;
    ModuleLink local_;
    ModuleLink serverTime_;
    ModuleLink net_;
    ModuleLink coroutine_;
    ModuleLink windowsManager_;
    ModuleLink timer_;
};

} // namespace VantrelSDK
