/*
 * Gives the SDK one application object through which its code reaches the framework's modules by
 * contract. Each getter passes its own cached reference to `GetCachedModule`, so callers ask again
 * at each use and need not hold a module themselves. The boot class ties this application type to
 * the framework's start-up.
 */
#pragma once

#include "QuenvarFramework.Core/Application/AppBoot.h"
#include "QuenvarFramework.Core/Contracts/IAdsLogger.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/IAnalyticsManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IOfferWallReceiver.h"
#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "VantrelSDK/FrameworkNames.h"

namespace VantrelSDK {

/// The SDK's application: `VantrelApp::Main()`. A getter whose module is absent logs an error and returns nothing.
class VantrelApp : public App<VantrelApp> {
public:
    // The field is the only argument, so its type alone tells `GetCachedModule` which contract is
    // wanted. A new module needs a field of its contract's type and a getter that passes that same
    // field. The getters are not const, since the lookup may fill the field.
    Ref<IProgressTracker> Progress() { return GetCachedModule(progressTracker_); }
    Ref<ICloudAuthentication> Auth() { return GetCachedModule(auth_); }
    // Callers must allow for an empty result: the choice of interstitial frequencies, for one,
    // falls back to the default ones without a wallet.
    Ref<IWalletManager> Wallet() { return GetCachedModule(wallet_); }
    Ref<ICloudScriptManager> Script() { return GetCachedModule(script_); }
    Ref<ICloudConfigManager> CloudConfig() { return GetCachedModule(cloudConfig_); }
    Ref<IPrivacyPolicyProvider> Privacy() { return GetCachedModule(privacyPolicy_); }
    Ref<IAdsManager> Ads() { return GetCachedModule(ads_); }
    Ref<IAnalyticsManager> Analytics() { return GetCachedModule(analytics_); }
    Ref<INotificationsManager> Notifications() { return GetCachedModule(notifications_); }
    Ref<IInstallReferrerProvider> InstallReferrer() { return GetCachedModule(installReferrer_); }
    Ref<IRateUsManager> RateUs() { return GetCachedModule(rateUsManager_); }
    // The three offer-wall contracts are looked up separately, so finding one does not show that
    // the others exist.
    Ref<IOfferWall> OfferWall() { return GetCachedModule(offerWall_); }
    Ref<IOfferWallReceiver> OfferWallReceiver() { return GetCachedModule(offerWallReceiver_); }
    Ref<IAdsLogger> AdsLogger() { return GetCachedModule(adsLogger_); }
    Ref<ICustomOfferWall> CustomOfferWall() { return GetCachedModule(customOfferWall_); }

private:
    // These are caches, not a list of what is present: an empty field may only mean that nobody
    // has asked yet. Go through the getter.
    Ref<IProgressTracker> progressTracker_;
    Ref<ICloudAuthentication> auth_;
    Ref<IWalletManager> wallet_;
    Ref<ICloudScriptManager> script_;
    Ref<ICloudConfigManager> cloudConfig_;
    Ref<IPrivacyPolicyProvider> privacyPolicy_;
    Ref<IAdsManager> ads_;
    Ref<IAnalyticsManager> analytics_;
    Ref<INotificationsManager> notifications_;
    Ref<IInstallReferrerProvider> installReferrer_;
    Ref<IRateUsManager> rateUsManager_;
    Ref<IOfferWall> offerWall_;
    Ref<IOfferWallReceiver> offerWallReceiver_;
    Ref<IAdsLogger> adsLogger_;
    Ref<ICustomOfferWall> customOfferWall_;
};

class VantrelAppBoot : public AppBoot<VantrelApp> {
public:
    // The described base is `AppBoot<>`, while the C++ base is `AppBoot<VantrelApp>`.
    static void Describe(TypeBuilder<VantrelAppBoot>& type) { type.Base<AppBoot<>>(); }
};

} // namespace VantrelSDK
