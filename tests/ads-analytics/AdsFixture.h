/*
 * Turns the ads module's events into a list of strings that tests compare in order. The
 * constructor names two windows for the cloud test base and registers the module types;
 * RecordEvents looks up the ads module, so it must follow the boot that creates it. Its handlers
 * hold the fixture's pointer and append to one shared list, which TakeEvents empties.
 */
#pragma once

#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "ads-analytics/RegisterTypes.h"
#include "support/cloud/CloudTest.h"

namespace QuenvarFramework {

class AdsFixture : public Support::CloudTest {
protected:
    AdsFixture() : CloudTest({"AdLoadingWindow", "PopUpWindow"}) { RegisterAdsAnalyticsTypes(); }

    static Ref<IAdsManager> Ads() { return Module<IAdsManager>(); }

    /// Writes the ads module's events to `events` from now on, as "name" or "name placement".
    void RecordEvents() {
        // The bare pointer is kept in the handler, so a name must outlive the subscription, as the
        // literals below do.
        const auto plain = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
        const auto placed = [this](std::string name) {
            return [this, name](const std::string& placement) { events.push_back(name + ' ' + placement); };
        };
        Ads()->OnRewardedAdRequested().Subscribe(plain("requested"));
        Ads()->OnRewardedAdLoaded().Subscribe(plain("loaded"));
        Ads()->OnRewardedAdLoadingFailed().Subscribe(plain("not loaded"));
        Ads()->OnInterstitialWatched().Subscribe(plain("interstitial"));
        Ads()->OnRewardedAttemptToShow().Subscribe(placed("attempt"));
        Ads()->OnRewardedShowStarted().Subscribe(placed("started"));
        Ads()->OnRewardedClosed().Subscribe(placed("closed"));
        Ads()->OnRewardedSuccessfully().Subscribe(placed("earned"));
        Ads()->OnRewardedError().Subscribe([this](const RewardedAdErrorArgs& error) {
            events.push_back(Format("{0} [{1}] {2}", error.errorType, error.placementId, error.errorMessage));
        });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

} // namespace QuenvarFramework
