#pragma once

#include "QuenvarFramework.Core/Modules/ModuleConfig.h"

// Records that a manifest may carry for a host's own ad and offer-wall modules. Nothing here reads them.
namespace QuenvarFramework {

struct AppLovinMaxConfig : ModuleConfig {
    static void Describe(TypeBuilder<AppLovinMaxConfig>& type);

    std::string key;
    bool useBanner = false;
    std::string rewardedId;
    std::string interstitialId;
    std::string bannerId;
    bool showMediationDebugger = true;
    float minTimeBetweenLoadingAttempts = 3;
};

struct IronSourceConfig : ModuleConfig {
    static void Describe(TypeBuilder<IronSourceConfig>& type);

    std::string appKey;
    bool validateIntegration = false;
    bool useBanner = false;
};

struct FyberConfig : ModuleConfig {
    static void Describe(TypeBuilder<FyberConfig>& type);

    std::string securityToken;
    std::string appId;
    float requestDelayOnFail = 3;
};

} // namespace QuenvarFramework
