#include "VantrelSDK/RegisterTypes.h"

#include "QuenvarFramework.Playfab/RegisterTypes.h"
#include "QuenvarFramework.RateUsManager/RegisterTypes.h"
#include "QuenvarFramework.WalletManager/RegisterTypes.h"
#include "VantrelSDK/ModuleManifest.h"
#include "VantrelSDK/VantrelApp.h"
#include "VantrelSDK/VantrelBootstrap.h"
#include "VantrelSDK/VantrelConfig.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/RegisterTypes.h"
#include "services/RegisterTypes.h"

namespace VantrelSDK {

void RegisterSdkTypes() {
    RegisterServiceTypes();
    RegisterRateUsTypes();
    RegisterPlayfabTypes();
    RegisterWalletTypes();
    RegisterPrivacyTypes();
    TypeRegistry::Add<VantrelAppBoot, ModuleManifest, VantrelConfig, VantrelBootstrap>("VantrelSDK");
}

} // namespace VantrelSDK
