#pragma once

#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "QuenvarFramework.Core/SharedData/AdResults.h"

namespace QuenvarFramework {

struct AdmobConfig : ModuleConfig {
    /// One platform's ad units.
    struct AdsConfig {
        static void Describe(TypeBuilder<AdsConfig>& type);

        std::string appId; ///< For the ads library's own set-up; the module does not read it.
        std::string rewardedAdUnitId;
        std::string interstitialUnitId;
        std::string bannerUnitId;
        AdBannerPosition bannerPosition = AdBannerPosition::Top;
    };

    static void Describe(TypeBuilder<AdmobConfig>& type);

    int rewardedCacheSize = 3;
    int interstitialCacheSize = 3;
    float loadDelayAfterLoadingFailure = 5; ///< In real seconds.
    bool useTestAds = true;                 ///< The built-in test units take the place of `androidConfig`.
    bool showBanner = false;
    AdsConfig androidConfig;
    AdsConfig iOSConfig; ///< Not read.
    /// In real seconds: a load unanswered by then has failed, since some networks never answer. 0 or less waits for
    /// ever.
    float loadTimeout = 60;
};

} // namespace QuenvarFramework
