/*
 * Plays the example game through its popups and checks what they do to gold, boosters, lives,
 * stars, pausing and the current scene. A test fills the save before the game starts, opens
 * windows by taps or through Popups(), and moves the game on with the stepping and waiting
 * helpers. Rewarded ads are ended explicitly by the test, which lets it tap again, open windows or
 * reload the level while an ad is still running. Popups ignore requests while they are animating,
 * so the amount of stepping between two actions is often part of what is being tested.
 */
#include "support/game/GameTest.h"

#include "Gameplay/GameManager.h"
#include "Gameplay/Level.h"
#include "Gameplay/Timer.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/Label.h"
#include "platform/ads/TestAds.h"
#include "support/ads/TestAds.h"

namespace {
using namespace ExampleGame;
using Support::CloseInterstitial;
using Support::SkipRewardedAd;
using Support::WatchRewardedAd;
using State = GameManager::gameState;

class GamePopups : public Support::GameTest {
protected:
    void StartLevel() {
        StartGame();
        ui.Tap("Play");
        WaitForScene("GameScene");
    }

    // Looked up afresh at each call, so it follows the GameManager of the level that is loaded
    // now. It needs the game scene, because the result of Find is used without a check.
    static Timer& Countdown() { return *GameManager::Find()->Owner().GetComponent<Timer>(); }

    // Shortens the countdown to 1 rather than playing a level to its end, and gives the Fail
    // window up to 2 to appear. A failed ASSERT here leaves only this helper, and the calling test
    // carries on.
    void RunOutOfTime() {
        Countdown().timeLeft = 1;
        ASSERT_TRUE(StepUntil([] { return Popups().IsOpened(GameScreen::Fail); }, 2));
    }

    // The stars are set before LevelWin runs, so the win is counted and shown with them.
    void WinWith(int stars) {
        GameManager::Find()->SetStars(stars);
        GameManager::Find()->LevelWin();
        WaitForWindow(GameScreen::Win);
    }

    // Progress of the "grab_reward" quest, used as a count of the rewards reported to the SDK; the
    // quest's target is not needed.
    static int RewardsReported() {
        const auto [amount, target] = VantrelSDK::Vantrel::GetQuestProgress("grab_reward");
        return amount;
    }
};

TEST_F(GamePopups, AWindowDropsRequestsWhileItGrowsOrShrinks) {
    StartGame();
    Popups().OpenWindow(GameScreen::PauseMenu);
    EXPECT_TRUE(Player().Paused());
    // A sixth of a second is halfway through the growing, hence the scale near 0.5. The hide
    // request that follows arrives in mid-animation and must be dropped, so the window is still
    // open two seconds later.
    StepFor(1.0 / 6);
    const Ref<SceneObject> window = ui.Find("PauseMenuPopup");
    EXPECT_NEAR(window->LocalScale().x, 0.5, 0.06);
    Popups().HideWindow(GameScreen::PauseMenu);
    StepFor(2, 0.25);
    EXPECT_TRUE(Popups().IsOpened(GameScreen::PauseMenu));
    EXPECT_NEAR(window->LocalScale().x, 1.06, 0.06) << "Slow frames must not blow it up";

    // The window is fully grown now, so this request counts and the pause ends at once, before the
    // shrinking does. The request to open comes during the shrinking and is lost: after 0.25 the
    // window is inactive.
    Popups().HideWindow(GameScreen::PauseMenu);
    EXPECT_FALSE(Player().Paused());
    Popups().OpenWindow(GameScreen::PauseMenu);
    StepFor(0.25);
    EXPECT_FALSE(window->IsActive());

    Popups().HideWindow(GameScreen::PauseMenu);
    EXPECT_TRUE(window->IsActive()) << "Hiding a hidden window plays the animation again";

    // Ids on either side of the known windows must be ignored by opening and hiding alike, and
    // never be reported as open.
    for (const int none : {-1, 9}) {
        Popups().OpenWindow(none);
        Popups().HideWindow(none);
        EXPECT_FALSE(Popups().IsOpened(none));
    }
}

TEST_F(GamePopups, FiftyGoldBuyBoostersAndLessLeadsToTheGoldShop) {
    Save().SetInt("Gold", 50);
    StartGame();
    Popups().OpenWindow(GameScreen::BuyBooster);
    EXPECT_TRUE(Player().Paused());
    ui.Tap("BuyBoosterPopup/Buy");
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Boosters(), 2);

    // One gold short of the price of 50, so the same button now leads to the gold shop instead of
    // selling.
    Player().AddGold(49);
    ui.Tap("BuyBoosterPopup/Buy");
    ui.Tap("GoldPopup/Watch");
    // A skipped ad pays nothing and leaves the shop open for a second try. The checks come after
    // the second tap but before that ad ends, so they also show that asking for an ad does not
    // pay.
    SkipRewardedAd(ui);
    ui.Tap("GoldPopup/Watch");
    EXPECT_EQ(Player().Gold(), 49);
    EXPECT_EQ(RewardsReported(), 0);
    WatchRewardedAd(ui);
    WaitUntilClosed(GameScreen::Gold);
    // 49 and the reward of 200 make 249, shown in the booster window underneath. The boosters stay
    // at 2 because the purchase that failed is not repeated by itself.
    EXPECT_EQ(ui.TextOf("BuyBoosterPopup/Gold"), "249");
    EXPECT_EQ(Player().Boosters(), 2);
    EXPECT_EQ(RewardsReported(), 1);
}

TEST_F(GamePopups, WithoutALifePlayOffersOneForAnAd) {
    Save().SetInt("Lifes", 0);
    StartGame();
    ui.Tap("Play");
    // Closing the offer must not use it up: the next tap on Play brings it back.
    ui.Tap("LifesPopup/Close");
    ui.Tap("Play");
    ui.Tap("LifesPopup/Watch");
    WatchRewardedAd(ui);
    WaitUntilClosed(GameScreen::Lifes);
    // The ad gives a life but does not start the level that Play was tapped for.
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(ui.TextOf("Lifes"), "1");
    EXPECT_EQ(RewardsReported(), 1);

    // 1 life and 4 more make the full 5.
    Player().AddHealth(4, true);
    ui.Tap("LifesShop");
    ui.Tap("LifesPopup/Watch");
    EXPECT_FALSE(Popups().IsOpened(GameScreen::Lifes)) << "With full lives there is no ad";
}

TEST_F(GamePopups, TwoQuickTapsPayOnceWhereAdsEndAtOnce) {
    // On this platform an ad ends inside the tap, so the window is still closing when the second
    // tap lands.
    device->platform = DevicePlatform::Editor;
    Save().SetInt("Lifes", 1);
    StartGame();
    for (const auto id : {GameScreen::Lifes, GameScreen::Gold}) {
        Popups().OpenWindow(id);
        WaitForWindow(id);
        const Ref<SceneObject> offer = ui.Find("Watch");
        ui.Tap(offer);
        // Aims at the place on the screen rather than at the object, as a quick second tap of a
        // finger would.
        ui.TapAt(ui.CenterOf(offer));
        WaitUntilClosed(id);
    }
    // One reward each: 1 life becomes 2, and no gold becomes 200. A second payment would give 3
    // and 400.
    EXPECT_EQ(Player().Lifes(), 2);
    EXPECT_EQ(Player().Gold(), 200);
}

TEST_F(GamePopups, GivingUpCostsALife) {
    StartLevel();
    Popups().OpenWindow(GameScreen::PauseMenu);
    ui.Tap("PauseMenuPopup/GiveUp");
    WaitForScene("MainMenu");
    // A new save starts with 5 lives.
    EXPECT_EQ(ui.TextOf("Lifes"), "4");
    EXPECT_FALSE(Player().Paused());
}

TEST_F(GamePopups, TheGameGoesOnWhileTheSdkIsStillLoggingIn) {
    // Set before consent is given, so that the login cannot get an answer first.
    http->script = Support::FakeHttp::When("", Support::FakeHttp::NeverAnswer());
    GiveConsent();
    Scenes::Load("GameScene");
    WaitForScene("GameScene");
    WinWith(7);
    ui.Tap("WinPopup/Home");
    WaitForScene("MainMenu");
    EXPECT_EQ(ui.TextOf("Dial/Level"), "2");
    EXPECT_FALSE(VantrelSDK::Vantrel::Initialized());
}

TEST_F(GamePopups, AfterTheLastLifeClosingTheShopLeadsHome) {
    Save().SetInt("Lifes", 1);
    StartLevel();
    RunOutOfTime();
    // Running out of time has taken the only life, so Retry opens the life shop instead of the
    // level.
    ui.Tap("FailPopup/Retry");
    ui.Tap("LifesPopup/Close");
    WaitForScene("MainMenu");
    EXPECT_FALSE(ui.IsVisible("Window"));
}

TEST_F(GamePopups, StarsDoubleOnceHoweverOftenTheOfferIsTapped) {
    StartLevel();
    WinWith(7);
    const Ref<Label> count = ui.Find("starscount")->GetComponent<Label>();
    EXPECT_EQ(count->Text(), "7");
    EXPECT_EQ(ui.TextOf("PrevLevel"), "1");
    // Shared with the subscription, which may outlive this test's body and must not be left with a
    // dangling counter.
    const auto adsAskedFor = std::make_shared<int>();
    Module<QuenvarFramework::IAdsManager>()->OnRewardedAttemptToShow().Subscribe(
        [adsAskedFor](const std::string& placement) { *adsAskedFor += placement == "my_rewarded_placement"; });
    ui.Tap("WinPopup/GetX2");
    // Calls the handler directly while the first ad is running, past whatever the button itself
    // would block. Only one ad may be asked for.
    Popups().GetX2();
    WatchRewardedAd(ui);
    ui.WaitUntilGone("GetX2");
    StepFor(2);
    EXPECT_EQ(*adsAskedFor, 1);
    // The win has already paid 7 and the ad adds 7 more. A second doubling would show up as more
    // than 14.
    EXPECT_EQ(Player().Stars(), 14);
    EXPECT_EQ(count->Text(), "14");
    EXPECT_EQ(count->GetColor(), (Color{0, 1, 0}));
    EXPECT_EQ(RewardsReported(), 1);

    ui.Tap("WinPopup/Next");
    CloseInterstitial(ui);
    WinWith(3);
    EXPECT_EQ(ui.TextOf("PrevLevel"), "2");
    // The label was found before the level changed, so this checks that the window itself drops
    // the green and offers the doubling again.
    EXPECT_EQ(count->GetColor(), Color());
    EXPECT_TRUE(ui.IsVisible("GetX2"));
    ui.Tap("WinPopup/Home");
    CloseInterstitial(ui);
    EXPECT_EQ(ui.TextOf("Dial/Level"), "3");
}

TEST_F(GamePopups, TheFailWindowComesBackUntilItsAdIsWatched) {
    StartLevel();
    RunOutOfTime();
    ui.Tap("FailPopup/Continue");
    SkipRewardedAd(ui);
    WaitForWindow(GameScreen::Fail);

    // An ad that fails at once ends while the window is still shrinking.
    Slot<Platform::TestAdsSettings>().showError = "No ad";
    // Lets the window finish growing, since a tap during the animation would be dropped.
    StepFor(1);
    ui.Tap("FailPopup/Continue");
    EXPECT_FALSE(Popups().IsOpened(GameScreen::Fail));
    ASSERT_TRUE(StepUntil([] { return Popups().IsOpened(GameScreen::Fail); }));
    Slot<Platform::TestAdsSettings>().showError.clear();
    log.TakeErrors();
    EXPECT_EQ(GameManager::Find()->GameState, State::Lose);
    // The loss cost one of 5 lives; neither the skipped ad nor the failed one costs another.
    EXPECT_EQ(Player().Lifes(), 4);

    // Twice, and while the window is still growing.
    Popups().OfferContinue();
    Popups().OfferContinue();
    WatchRewardedAd(ui);
    ASSERT_TRUE(StepUntil([] { return GameManager::Find()->GameState == State::Playing; }));
    // Continuing restarts the countdown at the level's full time and gives back the lost life, 4
    // becoming 5. It does not count as a quest reward.
    EXPECT_EQ(Countdown().timeLeft, GameManager::Find()->level->TimeInSeconds);
    ui.WaitUntilGone("FailPopup");
    EXPECT_EQ(Player().Lifes(), 5);
    EXPECT_EQ(RewardsReported(), 0);

    // The second loss in the same level can only be retried, as its one chance to continue is used
    // up.
    RunOutOfTime();
    ui.WaitFor("FailPopup/Retry");
    EXPECT_FALSE(ui.IsVisible("FailPopup/Continue"));
}

TEST_F(GamePopups, TheOfferToContinueLastsFiveSecondsAtEveryShowing) {
    StartGame();
    for (int showing = 0; showing < 2; ++showing) {
        Popups().OpenEndWindow(false);
        // Half a second puts the samples in the middle of each displayed second: "5" is read at
        // 0.5, "1" at 4.5, and at 5.5 the offer is gone. The second round shows that the countdown
        // starts over.
        StepFor(0.5);
        for (const char* seconds : {"5", "4", "3", "2", "1"}) {
            EXPECT_EQ(ui.TextOf("Continue/Seconds"), seconds);
            StepFor(1);
        }
        EXPECT_FALSE(ui.IsVisible("FailPopup/Continue"));
        Popups().HideAllWindows();
    }
}

TEST_F(GamePopups, AnAdThatOutlastsItsLevelLeavesTheNextOneAlone) {
    StartLevel();
    // Ends a running ad only after its level has been replaced. The 100 stars mark the new level:
    // a reward that reached it by mistake would change them.
    const auto reloadDuringTheAd = [&](void (*endAd)(const Support::UiDriver&)) {
        Popups().HideAllWindows();
        Scenes::Load("GameScene");
        Step(2);
        GameManager::Find()->SetStars(100);
        endAd(ui);
        StepFor(1);
    };

    for (const auto endAd : {WatchRewardedAd, SkipRewardedAd}) {
        RunOutOfTime();
        // Read after the loss, so a life returned by the late ad would be noticed.
        const int lifes = Player().Lifes();
        ui.Tap("FailPopup/Continue");
        reloadDuringTheAd(endAd);
        EXPECT_FALSE(GameManager::Find()->UseDoubleChance());
        EXPECT_FALSE(Popups().IsOpened(GameScreen::Fail));
        EXPECT_EQ(Player().Lifes(), lifes);
    }

    WinWith(7);
    ui.Tap("WinPopup/GetX2");
    reloadDuringTheAd(WatchRewardedAd);
    EXPECT_EQ(GameManager::Find()->Stars(), 100);
    // The 7 stars of the win stay paid, and the late ad does not make them 14.
    EXPECT_EQ(Player().Stars(), 7);
}

} // namespace
