/*
 * Declares the slots for the SDK's modules and adapts the resulting list of links to the device.
 * Describe exposes each private link to reflection together with the contract that its module has
 * to fulfil. GetModuleLinks then takes the list from the base class and, on an iPhone, exchanges
 * the implementation of the install referrer. The stored links themselves are never changed, since
 * the exchange is made on a local list.
 */
#include "VantrelSDK/ModuleManifest.h"

#include "QuenvarFramework.Core/Contracts/IAdsLogger.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/IAnalyticsManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IOfferWallReceiver.h"
#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Links/LinkDeclarations.h"
#include "ads-analytics/QuenvarFramework.AndroidReferrerProvider/AndroidReferrerProvider.h"
#include "ads-analytics/QuenvarFramework.ReferrerProviderIOS/ReferrerProviderIOS.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"

namespace VantrelSDK {

// A new module needs three things: a member in the header, the include of its contract above, and
// a line here that joins the two. The quoted name is given apart from the member, so renaming
// `progress_` alone leaves "progress" as it is.
void ModuleManifest::Describe(TypeBuilder<ModuleManifest>& type) {
    using Filter = LinkInterfaceFilterAttribute;
    // The filter names the interface, not an implementation, which leaves the choice of the module
    // to whoever fills the slot. The three offer wall slots have three different contracts and
    // cannot stand in for one another.
    type.Base<BaseModuleManifest>()
        .PrivateField("progress", &ModuleManifest::progress_, Filter::Of<IProgressTracker>())
        .PrivateField("auth", &ModuleManifest::auth_, Filter::Of<ICloudAuthentication>())
        .PrivateField("wallet", &ModuleManifest::wallet_, Filter::Of<IWalletManager>())
        .PrivateField("script", &ModuleManifest::script_, Filter::Of<ICloudScriptManager>())
        .PrivateField("cloudConfig", &ModuleManifest::cloudConfig_, Filter::Of<ICloudConfigManager>())
        .PrivateField("privacy", &ModuleManifest::privacy_, Filter::Of<IPrivacyPolicyProvider>())
        .PrivateField("ads", &ModuleManifest::ads_, Filter::Of<IAdsManager>())
        .PrivateField("analytics", &ModuleManifest::analytics_, Filter::Of<IAnalyticsManager>())
        .PrivateField("notifications", &ModuleManifest::notifications_, Filter::Of<INotificationsManager>())
        .PrivateField("installReferrer", &ModuleManifest::installReferrer_, Filter::Of<IInstallReferrerProvider>())
        .PrivateField("rateUs", &ModuleManifest::rateUs_, Filter::Of<IRateUsManager>())
        .PrivateField("offerWall", &ModuleManifest::offerWall_, Filter::Of<IOfferWall>())
        .PrivateField("offerWallReceiver", &ModuleManifest::offerWallReceiver_, Filter::Of<IOfferWallReceiver>())
        .PrivateField("adsLogger", &ModuleManifest::adsLogger_, Filter::Of<IAdsLogger>())
        .PrivateField("customOfferWall", &ModuleManifest::customOfferWall_, Filter::Of<ICustomOfferWall>())
        .PrivateField("serializator", &ModuleManifest::serializator_, Filter::Of<ISerializator>())
        .PrivateField("resourcesManager", &ModuleManifest::resourcesManager_, Filter::Of<IResourcesManager>())
        .PrivateField("local", &ModuleManifest::local_, Filter::Of<ILocalizationManager>())
        .PrivateField("serverTime", &ModuleManifest::serverTime_, Filter::Of<IServerTime>())
        .PrivateField("net", &ModuleManifest::net_, Filter::Of<INetworkManager>())
        .PrivateField("coroutine", &ModuleManifest::coroutine_, Filter::Of<ICoroutineManager>())
        .PrivateField("windowsManager", &ModuleManifest::windowsManager_, Filter::Of<IWindowsManager>())
        .PrivateField("timer", &ModuleManifest::timer_, Filter::Of<ITimer>());
}

std::vector<ModuleLink> ModuleManifest::GetModuleLinks() const {
    // A list of its own, so the exchange below leaves the manifest's members untouched and each
    // call starts afresh from them.
    std::vector<ModuleLink> links = BaseModuleManifest::GetModuleLinks();
    // Any platform other than an iPhone keeps the list as the base gives it.
    if (Slot<Device>().GetPlatform() != DevicePlatform::IPhone)
        return links;
    // By reference, because the link is replaced inside the list. It keeps its place there, and
    // with it the order in which the modules are created.
    for (ModuleLink& link : links) {
        // Compares the implementation, not the slot: a provider of the host's own in
        // `installReferrer` is not the Android one and stays.
        if (link.ImplementationType() == &TypeOf<AndroidReferrerProvider>())
            link = ModuleLink::Create<IInstallReferrerProvider>(TypeOf<ReferrerProviderIOS>());
    }
    return links;
}

} // namespace VantrelSDK
