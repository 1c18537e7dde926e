/*
 * Ties the names of the configuration's fields to its members, so a name changed here no longer
 * matches assets saved under the old one.
 */
#include "VantrelSDK/VantrelConfig.h"

namespace VantrelSDK {

void VantrelConfig::InterstitialsConfig::Describe(TypeBuilder<InterstitialsConfig>& type) {
    type.Field("adFrequencyAfterRewardedAdRefused", &InterstitialsConfig::adFrequencyAfterRewardedAdRefused)
        .Field("adFrequencyAfterRewardedAd", &InterstitialsConfig::adFrequencyAfterRewardedAd);
}

// The two frequencies here are separate from those of the same names inside the nested
// configurations, which are the ones in use.
void VantrelConfig::Describe(TypeBuilder<VantrelConfig>& type) {
    type.Base<Asset>()
        .Field("adFrequencyAfterRewardedAdRefused", &VantrelConfig::adFrequencyAfterRewardedAdRefused)
        .Field("adFrequencyAfterRewardedAd", &VantrelConfig::adFrequencyAfterRewardedAd)
        .Field("customCountries", &VantrelConfig::customCountries)
        .Field("customInterstitialsConfig", &VantrelConfig::customInterstitialsConfig)
        .Field("defaultInterstitialsConfig", &VantrelConfig::defaultInterstitialsConfig);
}

} // namespace VantrelSDK
