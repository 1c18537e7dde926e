/*
 * Names the fields through which a configuration fills the ads module's settings and its ad units.
 */
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobConfig.h"

namespace QuenvarFramework {

// One description serves both `androidConfig` and `iOSConfig`, so a field added here appears in
// both.
void AdmobConfig::AdsConfig::Describe(TypeBuilder<AdsConfig>& type) {
    type.Name("AdsConfig")
        .Field("appId", &AdsConfig::appId)
        .Field("rewardedAdUnitId", &AdsConfig::rewardedAdUnitId)
        .Field("interstitialUnitId", &AdsConfig::interstitialUnitId)
        .Field("bannerUnitId", &AdsConfig::bannerUnitId)
        .Field("bannerPosition", &AdsConfig::bannerPosition);
}

// A member that is not listed here can't be set through the description and keeps its default from
// the header, as `loadTimeout` would keep 60.
void AdmobConfig::Describe(TypeBuilder<AdmobConfig>& type) {
    type.Namespace("QuenvarFramework.AdmobAdsManager")
        .Base<ModuleConfig>()
        .Field("rewardedCacheSize", &AdmobConfig::rewardedCacheSize)
        .Field("interstitialCacheSize", &AdmobConfig::interstitialCacheSize)
        .Field("loadDelayAfterLoadingFailure", &AdmobConfig::loadDelayAfterLoadingFailure)
        .Field("useTestAds", &AdmobConfig::useTestAds)
        .Field("showBanner", &AdmobConfig::showBanner)
        .Field("androidConfig", &AdmobConfig::androidConfig)
        .Field("iOSConfig", &AdmobConfig::iOSConfig)
        .Field("loadTimeout", &AdmobConfig::loadTimeout);
}

} // namespace QuenvarFramework
