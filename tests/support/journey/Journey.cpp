/*
 * Plays through the demo scene as a player would, tapping through quests, offers, ads and the
 * wheel, and then checks that the app has recovered. Play carries on when a target does not
 * appear, so it also runs while requests fail. ExpectRecovery takes the script away and compares
 * the balance on the screen with the server's, and ExpectNoFaultInTheLog sorts the logged errors.
 */
#include "support/journey/Journey.h"

#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/assets/Scenes.h"
#include "platform/ads/TestAds.h"

#include <gmock/gmock.h>

namespace Support {
using namespace VantrelSDK;

void Journey::OnLaunch() {
    GameTest::OnLaunch();
    // The number gives each new player an advertising id of their own, such as "player-2".
    device->advertisingId = AdvertisingId{Format("player-{0}", playerNumber_), true};
    Slot<Platform::TestAdsSettings>().rewardSeconds = 1;
}

void Journey::BecomeNewPlayer() {
    // Must come before Reinstall, whose launch calls OnLaunch and reads the number.
    ++playerNumber_;
    Reinstall();
    GiveConsent();
}

void Journey::Play() {
    Scenes::Load("Demo");
    // At most 1200 steps of 0.1 seconds, which is 120 simulated seconds.
    for (int i = 0; i < 1200 && !Vantrel::Initialized(); ++i)
        StepFor(0.1, 0.1);
    ASSERT_TRUE(Vantrel::Initialized()) << "The start-up never ended";

    // Each row is a chain of taps, dropped at the first target that cannot be tapped. The offer
    // accepted in the third row is claimed in the sixth, when the server's clock has gained 180
    // seconds.
    const std::vector<const char*> errands[] = {
        {"IncrementQuest", "IncrementQuest", "IncrementQuest", "NotificationWindow/View", "Quests/Claim"},
        {"IncrementAchievement", "IncrementAchievement", "NotificationWindow/View", "Achievements/Claim"},
        {"ShowProgress", "OffersTab", "Offers/Accept"},
        {"Spend", "RewardedAd"},
        {"Fortune", "FortuneWheelWindow/Spin"},
        {"ShowProgress", "OffersTab", "Offers/Claim"},
    };
    for (const std::vector<const char*>& taps : errands) {
        CloseEverything();
        for (const char* target : taps) {
            if (!TryToTap(target))
                break;
        }
        SitThroughAds();
        backend.clockOffset += 60; // An accepted offer completes meanwhile.
    }

    CloseEverything();
    Vantrel::CompleteOfferWallAction("survey");
    if (Lottery::Initialized()) {
        Lottery::Instant().Enroll("test3");
        Lottery::Daily().RegisterTicket({1, 2, 3, 4});
        Lottery::SlotMachine().Spin(5);
    }
    StepFor(1, 0.1);
    // Pauses and resumes with no frame between.
    engine->SetPaused(true);
    engine->SetPaused(false);
    StepFor(1, 0.1);
}

// Turns a failed wait or tap into false. Only Error is caught; other exceptions still end the
// test.
bool Journey::TryToTap(std::string_view target, double seconds) {
    try {
        player.Tap(player.WaitFor(target, seconds));
        return true;
    } catch (const Error&) {
        return false;
    }
}

void Journey::SitThroughAds() {
    StepFor(1, 0.1);
    // The interstitial is looked for only after the reward has been collected.
    if (player.IsVisible("RewardedTestAd") && TryToTap("RewardedTestAd/Collect", 5))
        TryToTap("InterstitialTestAd/Close");
    StepFor(0.5, 0.1);
}

void Journey::CloseEverything() {
    // Closes one thing per round, whatever lies in front first: an ad, a pop-up, then any window
    // by Back. Retry is tapped only when no window is left. After 200 rounds the test fails and
    // names the top window.
    for (int i = 0; i < 200; ++i) {
        if (player.IsVisible("InterstitialTestAd"))
            TryToTap("InterstitialTestAd/Close");
        else if (player.IsVisible("PopUpWindow/Okay"))
            TryToTap("PopUpWindow/Okay");
        else if (Core()->WindowsManager()->GetTopWindow())
            player.Back();
        else if (player.IsVisible("Retry"))
            TryToTap("Retry");
        else
            return;
        StepFor(0.5, 0.1);
    }
    const Ref<IWindow> top = Core()->WindowsManager()->GetTopWindow();
    ADD_FAILURE() << "The player is stuck in " << (top ? InstanceOf(*top).type->Name() : "the scene");
}

void Journey::ExpectRecovery() {
    // Without a script, requests go to the real backend again.
    http->script = {};
    StepFor(25, 0.25); // What was never answered times out, and what is owed is sent again.
    Vantrel::Reconnect();
    StepFor(1, 0.1);
    CloseEverything();
    EXPECT_TRUE(Vantrel::Connected().Value());
    Vantrel::RefreshKepletsAmount();
    // Asks the server directly, so the check does not rest on the wallet that the app keeps.
    const auto server = Await(Module<ICloudScriptManager>()->ExecuteCloudScript<Wallet>("GetWallet"));
    StepFor(1, 0.1);
    EXPECT_EQ(server.code, CloudScriptResponseCode::OK);
    EXPECT_EQ(player.TextOf("Main/Balance"), std::to_string(server.reply.pyxaCredits));
}

void Journey::ExpectNoFaultInTheLog() {
    const auto isFault =
        testing::ContainsRegex("NullReference|OutOfRange|InvalidCast|promise with state|Cannot get module");
    // TakeErrors removes every error, so those that match no pattern here do not fail the test at
    // its end either.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::Not(isFault)));
}

} // namespace Support
