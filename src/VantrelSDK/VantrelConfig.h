#pragma once

#include "VantrelSDK/FrameworkNames.h"
#include "engine/base/Asset.h"
#include "engine/reflection/TypeBuilder.h"

#include <string>
#include <vector>

namespace VantrelSDK {

/// The asset "Configs/VantrelConfig": how often interstitials come, by the player's country.
struct VantrelConfig : Asset {
    /// An interstitial comes every so many times; with 0 or less, never.
    struct InterstitialsConfig {
        static void Describe(TypeBuilder<InterstitialsConfig>& type);

        int adFrequencyAfterRewardedAdRefused = 1;
        int adFrequencyAfterRewardedAd = 1;
    };

    static void Describe(TypeBuilder<VantrelConfig>& type);

    /// Obsolete: older assets hold these two, but nothing reads them.
    int adFrequencyAfterRewardedAdRefused = 0;
    int adFrequencyAfterRewardedAd = 0;

    /// Spelled exactly as the wallet reports them.
    std::vector<std::string> customCountries;
    InterstitialsConfig customInterstitialsConfig;
    InterstitialsConfig defaultInterstitialsConfig;
};

} // namespace VantrelSDK
