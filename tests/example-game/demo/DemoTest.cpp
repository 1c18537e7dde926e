/*
 * Plays the demo scene from end to end against a fake backend, device and ads, acting through the
 * UI like a user. The first test walks through the features in one session, so each balance builds
 * on the one before. The others bring the start into trouble, or change what the backend reports,
 * and check which parts of the scene appear.
 */
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "support/ads/TestAds.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace {
using namespace VantrelSDK;
using Support::FakeHttp;
using testing::ElementsAre;
using testing::HasSubstr;

class Demo : public Support::GameTest {
protected:
    // The panel and the scene show the balance separately, and both must agree.
    void ExpectBalance(int amount) {
        EXPECT_EQ(ui.TextOf("Main/Panel/Keplets"), std::to_string(amount));
        EXPECT_EQ(ui.TextOf("Main/Balance"), std::to_string(amount));
    }

    void Dismiss(const char* message) {
        ui.WaitFor("PopUpWindow");
        EXPECT_TRUE(ui.Shows(message)) << message;
        ui.Tap("PopUpWindow/Okay");
        // Waiting until the window has gone keeps the next tap from landing on it.
        ui.WaitUntilGone("PopUpWindow");
    }

    void Close(const char* window) {
        ui.Tap(Format("{0}/Close", window));
        ui.WaitUntilGone(window);
    }
};

TEST_F(Demo, ANewUserTriesEverything) {
    Scenes::Load("Demo");
    ui.Tap("PrivacyPolicyWindow/Agreement");
    ui.Tap("PrivacyPolicyWindow/Accept");
    ui.WaitFor("Main");
    ExpectBalance(100);

    // The third step completes the quest, which brings the notification and the badge.
    for (int i = 0; i < 3; ++i)
        ui.Tap("IncrementQuest");
    ui.WaitFor("NotificationWindow");
    ui.WaitUntilGone("NotificationWindow");
    ui.WaitFor("Bootstrap/Badge");
    ui.Tap("ShowProgress");
    ui.Tap("QuestsTab");
    ui.Tap("Quests/Claim");
    Close("ProgressTrackerWindow");
    // The claimed quest adds 25 to the starting 100.
    ExpectBalance(125);

    ui.Tap("IncrementAchievement");
    ui.Tap("Spend");
    Step(2);
    ExpectBalance(124);
    // Three quest steps, one achievement step and one purchase.
    EXPECT_EQ(log.Count("Quest incremented!") + log.Count("Achievement incremented!") + log.Count("spent: True"), 5);

    ui.Tap("RewardedAd");
    Support::WatchRewardedAd(ui);
    Support::CloseInterstitial(ui);
    Dismiss("rewarded: True");
    ui.Tap("RewardedAd");
    Support::SkipRewardedAd(ui);
    StepFor(1);
    // After a skipped ad an interstitial may or may not follow, so both cases are accepted.
    Support::CloseInterstitialIfShown(ui);
    Dismiss("rewarded: False");
    StepFor(1);
    ui.Tap("InterstitialAd");
    Support::CloseInterstitial(ui);
    Dismiss("interstitial shown");

    ui.Tap("ToggleBanner");
    ui.WaitFor("BannerTestAd");
    ui.Screenshot("demo");
    ui.Tap("ToggleBanner");
    ui.WaitUntilGone("BannerTestAd");

    ui.Tap("RateUs");
    ui.Tap("RateUsWindow/Star5");
    EXPECT_EQ(device->openedLinks.size(), 1U);
    ui.Tap("PopUpWindow/Okay");

    backend.nextRandom = 0; // The first prize of every lottery.
    ui.Press(Key::Space);
    Step(2);
    // The prize of 30 comes on top of 124.
    ExpectBalance(154);
    EXPECT_EQ(log.Count("Success 30") + log.Count("changed: {"), 2);
    ui.Press(Key::A);
    Step(10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("locked: 0, 2", HasSubstr("The lottery is locked"), "locked: 0, 2"));

    ui.Tap("Fortune");
    ui.Tap("FortuneWheelWindow/Spin");
    Support::WatchRewardedAd(ui);
    Support::CloseInterstitial(ui);
    // The close button disappears during the spin, so its return shows that the wheel has stopped.
    ui.WaitUntilGone("FortuneWheelWindow/Close");
    ui.WaitFor("FortuneWheelWindow/Close", 60);
    Close("FortuneWheelWindow");
    // The wheel adds 100 to 154.
    ExpectBalance(254);

    ui.Tap("Bootstrap");
    ui.WaitFor("ProgressTrackerWindow");
}

TEST_F(Demo, WithoutABackendItOffersARetryThatWorks) {
    // A refused request and one that never gets an answer must both lead to the same retry screen.
    for (const FakeHttp::Fate& fate : {FakeHttp::Refuse(), FakeHttp::NeverAnswer()}) {
        // Each round begins as a new installation, so the balance is 100 again.
        Reinstall();
        GiveConsent();
        http->script = FakeHttp::When("", fate);
        Scenes::Load("Demo");
        ui.WaitFor("Retry", 60);
        EXPECT_EQ(ui.TextOf("Error"), "Disconnected");
        EXPECT_FALSE(ui.IsVisible("Main"));
        // The first retry meets the same failure and must not open the main screen; the second
        // comes after the connection is restored.
        ui.Tap("Retry");
        StepFor(12, 0.1);
        EXPECT_FALSE(ui.IsVisible("Main"));

        http->script = {};
        ui.Tap("Retry");
        ui.WaitFor("Main");
        // The main screen may appear before the lottery is ready.
        EXPECT_TRUE(StepUntil(Lottery::Initialized));
        ExpectBalance(100);
        EXPECT_FALSE(ui.IsVisible("Retry"));
    }
}

TEST_F(Demo, AfterAFailedStartTheRetryStartsTheSdkAgain) {
    GiveConsent();
    const auto boot = Resources::Load<BootConfig>("Configs/BootConfig");
    // Points the shared config at a manifest that doesn't exist and keeps the real link, which is
    // put back before the retry.
    const ModuleManifestLink manifest = std::exchange(boot->modulesManifest, Link::Create<ModuleManifestLink>("Lost"));
    Scenes::Load("Demo");
    ui.WaitFor("Retry");
    EXPECT_EQ(ui.TextOf("Error"), "Setup is invalid.");
    EXPECT_THAT(log.TakeErrors(), testing::Contains("VANTREL: Intialization failed: Setup is invalid."));

    boot->modulesManifest = manifest;
    ui.Tap("Retry");
    ui.WaitFor("Main");
    ExpectBalance(100);
}

TEST_F(Demo, TheBootstrapShowsItsButtonsOnlyWhileTheAppIsLive) {
    GiveConsent();
    device->application.version = "2.0";
    Scenes::Load("Demo");
    ui.WaitFor("Main");
    EXPECT_FALSE(ui.IsVisible("Bootstrap") || ui.IsVisible("Fortune"));

    // The backend now names the version the device runs, so Bootstrap appears after the reconnect,
    // while Fortune stays hidden.
    http->script = FakeHttp::When("GetVersion", FakeHttp::ScriptResult(R"({"code": 200, "version": "2.0"})"));
    Vantrel::Reconnect();
    StepFor(310, 1);
    EXPECT_TRUE(ui.IsVisible("Bootstrap"));
    EXPECT_FALSE(ui.IsVisible("Fortune"));
}

} // namespace
