/*
 * Adds the types of the ad and analytics modules to the type registry, group by group, each under
 * its own name. The utility types and the platform's test ads go first, through their own
 * functions.
 */
#include "ads-analytics/RegisterTypes.h"

#include "QuenvarFramework.Utils/RegisterTypes.h"
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobAdsManager.h"
#include "ads-analytics/QuenvarFramework.Ads/AdLoadingWindow.h"
#include "ads-analytics/QuenvarFramework.Ads/OtherNetworkConfigs.h"
#include "ads-analytics/QuenvarFramework.AdsLogger/AdsLogger.h"
#include "ads-analytics/QuenvarFramework.AdsMediator/AdsMediator.h"
#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsHub.h"
#include "ads-analytics/QuenvarFramework.AndroidReferrerProvider/AndroidReferrerProvider.h"
#include "ads-analytics/QuenvarFramework.AppMetricaManager/AppMetricaManager.h"
#include "ads-analytics/QuenvarFramework.Appsflyer/AppsflyerManager.h"
#include "ads-analytics/QuenvarFramework.Facebook/FacebookAnalytics.h"
#include "ads-analytics/QuenvarFramework.OfferWallReceiver/OfferWallReceiver.h"
#include "ads-analytics/QuenvarFramework.OfferWallReceiver/OpenOfferWallButton.h"
#include "ads-analytics/QuenvarFramework.ReferrerProviderIOS/ReferrerProviderIOS.h"
#include "ads-analytics/QuenvarFramework.TenjinManager/TenjinManager.h"
#include "platform/ads/TestAds.h"
#include "platform/analytics/EventReporter.h"

namespace QuenvarFramework {

void RegisterAdsAnalyticsTypes() {
    // RegisterPrivacyTypes makes this call as well, so it runs twice when both functions are used.
    RegisterUtilsTypes();
    Platform::RegisterTestAdTypes();
    // The component that belongs on the same object as AppMetricaManager.
    TypeRegistry::Add<Platform::EventReporterActivator>("Platform");
    // The loading window shares its entry with the configs of three networks; no manager for those
    // networks is added in this function.
    TypeRegistry::Add<AdLoadingWindow, AppLovinMaxConfig, IronSourceConfig, FyberConfig>("QuenvarFramework.Ads");
    TypeRegistry::Add<AdmobAdsManager, AdmobConfig>("QuenvarFramework.AdmobAdsManager");
    TypeRegistry::Add<AdsMediator, AdsMediatorConfig>("QuenvarFramework.AdsMediator");
    TypeRegistry::Add<AdsLogger>("QuenvarFramework.AdsLogger");
    TypeRegistry::Add<AnalyticsHub>("QuenvarFramework.AnalyticsHub");
    // For the wrappers, the referrer providers and the offer-wall types, the name repeats the one
    // in the type's own Describe, so change both together.
    TypeRegistry::Add<AppMetricaManager>("QuenvarFramework.AppMetricaManager");
    TypeRegistry::Add<AppsflyerManager>("QuenvarFramework.Appsflyer");
    TypeRegistry::Add<FacebookAnalytics>("QuenvarFramework.Facebook");
    TypeRegistry::Add<TenjinManager>("QuenvarFramework.TenjinManager");
    // Both referrer providers are added whatever the platform; nothing here chooses between them.
    TypeRegistry::Add<AndroidReferrerProvider>("QuenvarFramework.AndroidReferrerProvider");
    TypeRegistry::Add<ReferrerProviderIOS>("QuenvarFramework.ReferrerProviderIOS");
    // The receiver's cache and response types are private to it and are not added here.
    TypeRegistry::Add<OfferWallReceiver, OpenOfferWallButton>("QuenvarFramework.OfferWallReceiver");
}

} // namespace QuenvarFramework
