/*
 * Ends test ads by tapping their buttons through the driver.
 */
#include "support/ads/TestAds.h"

namespace Support {

void WatchRewardedAd(const UiDriver& ui) {
    // Collect comes up late, so it is awaited before the tap.
    ui.WaitFor("RewardedTestAd/Collect", 30);
    ui.Tap("RewardedTestAd/Collect");
}

void SkipRewardedAd(const UiDriver& ui) {
    ui.Tap("RewardedTestAd/Close");
}

void CloseInterstitial(const UiDriver& ui) {
    ui.Tap("InterstitialTestAd/Close");
}

bool CloseInterstitialIfShown(const UiDriver& ui) {
    // Read before closing, which would change the answer.
    const bool shown = ui.IsVisible("InterstitialTestAd");
    if (shown)
        CloseInterstitial(ui);
    return shown;
}

} // namespace Support
