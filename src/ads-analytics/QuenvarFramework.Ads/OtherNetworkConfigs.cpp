/*
 * Registers the fields of three ad-network config records by name, so that their values can be
 * filled from data.
 */
#include "ads-analytics/QuenvarFramework.Ads/OtherNetworkConfigs.h"

namespace QuenvarFramework {

void AppLovinMaxConfig::Describe(TypeBuilder<AppLovinMaxConfig>& type) {
    // Each string is the field's name in the data and is independent of the C++ member. Renaming
    // the member changes nothing there, but changing the string means data written under the old
    // name no longer matches.
    type.Base<ModuleConfig>()
        .Field("key", &AppLovinMaxConfig::key)
        .Field("useBanner", &AppLovinMaxConfig::useBanner)
        .Field("rewardedId", &AppLovinMaxConfig::rewardedId)
        .Field("interstitialId", &AppLovinMaxConfig::interstitialId)
        .Field("bannerId", &AppLovinMaxConfig::bannerId)
        .Field("showMediationDebugger", &AppLovinMaxConfig::showMediationDebugger)
        .Field("minTimeBetweenLoadingAttempts", &AppLovinMaxConfig::minTimeBetweenLoadingAttempts);
}

void IronSourceConfig::Describe(TypeBuilder<IronSourceConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("appKey", &IronSourceConfig::appKey)
        .Field("validateIntegration", &IronSourceConfig::validateIntegration)
        .Field("useBanner", &IronSourceConfig::useBanner);
}

void FyberConfig::Describe(TypeBuilder<FyberConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("securityToken", &FyberConfig::securityToken)
        .Field("appId", &FyberConfig::appId)
        .Field("requestDelayOnFail", &FyberConfig::requestDelayOnFail);
}

} // namespace QuenvarFramework
