#pragma once

#include "support/ui/UiDriver.h"

// The player in front of a test ad. Each waits for its ad to appear and ends it by a real tap. The ad's promise settles
// a few frames later.
namespace Support {

void WatchRewardedAd(const UiDriver& ui);

/// Closes it before the reward is earned.
void SkipRewardedAd(const UiDriver& ui);

void CloseInterstitial(const UiDriver& ui);

/// For a test that plays on whatever comes: closes an interstitial if one is on the screen now, and says so.
bool CloseInterstitialIfShown(const UiDriver& ui);

} // namespace Support
