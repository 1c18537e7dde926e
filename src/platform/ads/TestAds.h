#pragma once

#include <string>

namespace Platform {

struct AdUnits {
    const char* rewarded;
    const char* interstitial;
    const char* banner;
};

/// Ad units for testing. The default library serves a test ad for these, and for any other unit that has a name.
inline constexpr AdUnits AndroidTestUnits{"test/android/rewarded", "test/android/interstitial", "test/android/banner"};

/// A slot: how the default library behaves. Its ads are the templates in the resource folder "TestAds".
struct TestAdsSettings {
    float loadSeconds = 0.5F;

    /// How long a rewarded ad must be watched.
    float rewardSeconds = 5;

    /// While one of these is not empty, every load, or every full-screen show, fails with that message.
    std::string loadError;
    std::string showError;
};

void RegisterTestAdTypes();

} // namespace Platform
