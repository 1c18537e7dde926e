/*
 * Checks the rules of a game round: what winning, losing, pausing, continuing and ads do to the
 * clock, the counters and the save. Some tests play through real drags, while others report merged
 * pairs straight to `game` with Pickuped, which is quicker and leaves the toys where they are.
 * Entering a level replaces `game`, so a test that enters several shows which values outlive a
 * level, and one that relaunches shows which are saved.
 */
#include "Screens/SceneNames.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Format.h"
#include "example-game/levels/LevelTest.h"
#include "support/ads/TestAds.h"

#include <gmock/gmock.h>

#include <map>

namespace ExampleGame {
namespace {

using VantrelSDK::Vantrel;
using enum GameManager::gameState;

class RulesTest : public LevelTest {
protected:
    bool AnAdComesUp() {
        return StepUntil([&] { return engine->IsPaused(); }, 2);
    }

    // Reports the two currency pairs that make up the goal, without moving a toy.
    void WinAtOnce() const {
        game->Pickuped("Keplet");
        game->Pickuped("Keplet");
    }

    static int LevelsWon() { return Vantrel::GetAchievementProgress("level_achievement").current; }
};

TEST_F(RulesTest, APlayersFirstSessionFromTheBootSceneToARelaunch) {
    StartGame();
    ui.Tap("Play");
    WaitForLevel();
    EXPECT_EQ(LevelsWon(), 0);
    PlayToWin();
    const int stars = game->Stars();
    EXPECT_GE(stars, 3);
    EXPECT_EQ(ui.TextOf("Goal"), "2 of 2");
    ui.Screenshot("LevelWon");
    WaitForWindow(GameScreen::Win);
    EXPECT_EQ(LevelsWon(), 1);

    ui.Tap("GetX2");
    Support::WatchRewardedAd(ui);
    StepFor(0.5);
    EXPECT_EQ(ui.TextOf("starscount"), std::to_string(2 * stars));

    ui.Tap("Next");
    Support::CloseInterstitial(ui);
    WaitForLevel();
    EXPECT_EQ(ui.TextOf("LevelBadge/Level"), "2");
    // Most of the countdown passes in coarse steps of 0.1; the last ten seconds run while waiting
    // for the window.
    StepFor(game->level->TimeInSeconds - 10, 0.1);
    WaitForWindow(GameScreen::Fail);
    EXPECT_EQ(ui.TextOf("Clock"), "00:00");
    EXPECT_EQ(Player().Lifes(), 4);

    ui.Tap("Continue");
    Support::WatchRewardedAd(ui);
    StepFor(0.5);
    EXPECT_EQ(game->GameState, Playing);
    // Continuing gives back the full time and the lost life: 4 lives become 5.
    EXPECT_NEAR(TimeLeft(), game->level->TimeInSeconds, 2);
    EXPECT_EQ(Player().Lifes(), 5);

    // The first level's gold buys two boosters.
    ui.Tap("BoosterButton");
    ui.Tap("BuyBoosterPopup/Buy");
    ui.Tap("BuyBoosterPopup/Close");
    WaitUntilClosed(GameScreen::BuyBooster);
    const std::size_t toys = Toys().size();
    ui.Tap("BoosterButton");
    ASSERT_TRUE(StepUntil([&] { return Toys().size() == toys - 2; }, 3));

    RunOutOfTime();
    EXPECT_FALSE(ui.IsVisible("Continue")) << "A level is continued only once";

    // What is checked from here on comes out of the save: two boosters bought and one used leave
    // 1, and the second loss, not continued, leaves 4 lives.
    Launch();
    StartGame();
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_EQ(Player().Stars(), 2 * stars);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Boosters(), 1);
    EXPECT_EQ(Player().Lifes(), 4);
    EXPECT_EQ(LevelsWon(), 1);
}

TEST_F(RulesTest, EachLevelHasNoFewerToysAndLessTimePerToy) {
    // Start values that level 1 passes by itself. Both exchanges below hand back the previous
    // level's value while storing this one's.
    int lastCount = 0;
    double lastPace = 100;
    for (int number = 1; number <= 30; ++number) {
        const auto level = Resources::Load<Level>(Format("Levels/Level_{0}", number));
        ASSERT_TRUE(level) << number;
        const double pace = static_cast<double>(level->TimeInSeconds) / level->ObjectsCount;
        EXPECT_GE(level->ObjectsCount, std::exchange(lastCount, level->ObjectsCount)) << number;
        EXPECT_LT(pace, std::exchange(lastPace, pace)) << number;
        // At 3.5 seconds for each counted object, a count of 40 needs at least 140 seconds.
        EXPECT_GE(pace, 3.5) << "Level " << number << " leaves no time to dig to the bottom";
    }
}

TEST_F(RulesTest, TheCurrencyThatWinsALevelHasToBeDugFor) {
    std::ptrdiff_t inSight = 0;
    for (const int number : {6, 10, 15, 20, 25}) {
        EnterLevel(number);
        inSight +=
            std::ranges::count_if(Toys("Keplet"), [](const Toy& coin) { return VisiblePoint(coin).has_value(); });
    }
    // Five levels with four coins each make the 20.
    EXPECT_LE(inSight, 13) << "of 20 coins";
}

TEST_F(RulesTest, ALevelDrawsFromTheOpenPoolsAndTwiceFromLevelThreeOn) {
    // A count of 1000 asks for more than the pools hold, so a level takes whatever is open to it.
    for (const int number : {1, 2, 3})
        WriteAsset(Format("Levels/Level_{0}.json", number), R"({ "$type": "Level", "ObjectsCount": 1000 })");
    // Level number, kinds drawn, copies of each: level 3 has 14 kinds with 4 copies, 56 toys
    // besides the 4 coins.
    for (const auto& [number, kinds, copies] : {std::tuple{1, 8, 2}, {2, 14, 2}, {3, 14, 4}}) {
        EnterLevel(number);
        std::map<std::string, int> counts;
        for (const Toy& toy : Toys())
            ++counts[toy->Owner().Name()];
        // extract also takes the currency out of the map, so the checks below see only the drawn
        // kinds.
        EXPECT_EQ(counts.extract("Keplet").mapped(), 4);
        EXPECT_EQ(counts.size(), kinds);
        EXPECT_THAT(counts, testing::Each(testing::Pair(testing::_, copies)));
    }
}

TEST_F(RulesTest, ALevelWithoutAnAssetIsTheLastOneOrLeadsBackToTheMenu) {
    WriteAsset("Levels/Level_30.json", R"({ "$type": "Level", "ObjectsCount": 1, "TimeInSeconds": 4000 })");
    EnterLevel(31);
    EXPECT_EQ(Toys().size(), 6);
    // 3999 seconds are 66 minutes 39, and the minutes shown stop at 60.
    EXPECT_THAT(ui.TextOf("Clock"), testing::StartsWith("60:39"));

    WriteAsset("Levels/Level_30.json", "{}");
    Launch();
    StartGame();
    // EnterLevel is no use here: it would wait for a level, and this scene gives way to the menu.
    Scenes::Load(GameSceneName);
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), MenuSceneName);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no asset for level 31")));
}

TEST_F(RulesTest, QuickPairsEarnMoreStarsUntilTheBonusRunsOut) {
    EnterLevel(1);
    for (int i = 0; i < 3; ++i)
        game->Pickuped("Duck");
    // The bonus grows by one with each quick pair: 1 + 2 + 3 = 6, and the next would count x4.
    EXPECT_EQ(game->Stars(), 6);
    StepFor(0.4);
    EXPECT_EQ(ui.TextOf("StarCounter"), "0") << "They are still in the air";
    // 0.4 + 7.4 = 7.8 seconds after the last pair the bonus still stands, at 8.2 it is gone.
    StepFor(7.4);
    EXPECT_EQ(ui.TextOf("StarCounter"), "6");
    EXPECT_EQ(ui.TextOf("Bonus"), "x4");
    StepFor(0.4);
    EXPECT_EQ(ui.TextOf("Bonus"), "x1");
}

TEST_F(RulesTest, ThePauseWindowStopsTheClockAndTheToys) {
    EnterLevel(1);
    ui.Tap("Hud/Pause");
    const int timeLeft = TimeLeft();
    Slot<Input>().BeginTouch(OnScreen(Toys()[0]->Owner().Position()));
    StepFor(3);
    EXPECT_FALSE(game->MovedObject);
    EXPECT_EQ(TimeLeft(), timeLeft);
    Popups().HideAllWindows();
    StepFor(3);
    EXPECT_EQ(TimeLeft(), timeLeft - 3);
}

TEST_F(RulesTest, EveryEleventhPairAndEveryThirdLossBringsAnInterstitial) {
    EnterLevel(1);
    for (int i = 0; i < 10; ++i)
        game->Pickuped("Duck");
    EXPECT_FALSE(AnAdComesUp());
    game->Pickuped("Duck");
    const int timeLeft = TimeLeft();
    ASSERT_TRUE(AnAdComesUp());
    StepFor(10);
    Support::CloseInterstitial(ui);
    EXPECT_NEAR(TimeLeft(), timeLeft, 2) << "The clock stands still behind an ad";

    // The counter expected after each loss: the third shows the ad and starts again at 0.
    for (const int losses : {1, 2, 0}) {
        EnterLevel(1);
        RunOutOfTime();
        EXPECT_EQ(AnAdComesUp(), losses == 0);
        EXPECT_EQ(Save().GetInt("DeadAdsCounter"), losses);
    }
}

TEST_F(RulesTest, OnlyTheFirstWinOfALevelCountsAndALostOneIsNotWon) {
    for (int i = 0; i < 2; ++i) {
        EnterLevel(3);
        WinAtOnce();
    }
    EXPECT_EQ(LevelsWon(), 1);
    EXPECT_EQ(Player().Gold(), 100);

    EnterLevel(4);
    RunOutOfTime();
    // The pairs come after the loss, so the state must stay Lose.
    WinAtOnce();
    EXPECT_EQ(game->GameState, Lose);
    EXPECT_FALSE(ui.IsVisible("RateUsWindow"));

    EnterLevel(4);
    WinAtOnce();
    ui.WaitFor("RateUsWindow");
    EXPECT_EQ(LevelsWon(), 2);
}

TEST_F(RulesTest, ContinuingWinsALevelWhoseLastPairMergedJustTooLate) {
    EnterLevel(1);
    RunOutOfTime();
    WinAtOnce();
    ui.Tap("Continue");
    Support::WatchRewardedAd(ui);
    WaitForWindow(GameScreen::Win);
    EXPECT_EQ(Player().Level(), 2);
}

class WinningTest : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(WinningTest, TheLevelHoldsItsToysAndCanBeWonInTime) {
    EnterLevel(GetParam());
    StepFor(1);
    ExpectToysInPlayArea();
    PlayToWin();
    ExpectToysInPlayArea();
}

INSTANTIATE_TEST_SUITE_P(, WinningTest, testing::Values(2, 9, 18, 30), testing::PrintToStringParamName());

TEST_F(LevelTest, TheHudFitsOverALevelInMidDrag) {
    for (const int number : {1, 12, 30}) {
        EnterLevel(number);
        const std::vector<Toy> toys = Toys();
        // Skipping the platform keeps the second search from finding the toy that was just parked.
        const auto isInThePit = [&](const Toy& toy) { return !toy->IsOnPlatform && VisiblePoint(toy); };
        Park(*std::ranges::find_if(toys, isInThePit));
        game->Pickuped("Duck");
        game->Pickuped("Duck");
        Drag(*std::ranges::find_if(toys, isInThePit), OnScreen({1.6F, -2, -2.4F}), false);
        ui.Screenshot(Format("Level{0}", number));
        Slot<Input>().CancelTouch();
    }
}

} // namespace
} // namespace ExampleGame
