/*
 * Checks the main menu against the save and a simulated clock: lives that return with time,
 * chests, stars, progress and the services that live on between scenes. The tests change counters
 * or saved values, open the menu again and read its labels. ComeBack unloads the menu before it
 * moves the clock, so that the jump counts as time away; GoToLevel uses it to visit the menu at a
 * new level. Launch followed by StartGame shows what was really saved.
 */
#include "support/game/GameTest.h"

#include "Player/MenuManager.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace {
using namespace ExampleGame;

class GameMenu : public Support::GameTest {
protected:
    /// Leaves the menu and comes back after that many seconds.
    void ComeBack(int secondsLater = 0) {
        Scenes::Unload("MainMenu");
        Step();
        Time::SimulateClock(Time::UtcNow() + Duration::FromSeconds(secondsLater));
        OpenMenu();
    }

    void OpenMenu() {
        Scenes::Load("MainMenu");
        Step(2);
    }

    // Level() keeps giving the level just played until the labels are updated, so UpdateAllUI has
    // to come between setting the level and coming back. Closing the windows removes those of the
    // visit before.
    void GoToLevel(int level) {
        Player().SetLevel(level);
        Player().UpdateAllUI();
        Popups().HideAllWindows();
        StepFor(0.4);
        ComeBack();
    }

    float Fill(std::string_view target) { return ui.Find(target)->GetComponent<Image>()->FillAmount(); }
};

TEST_F(GameMenu, ANewPlayerComesFromTheBootScreenToAFullMenu) {
    GiveConsent();
    Scenes::Load("Boot");
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_TRUE(ui.Shows("Loading..."));

    WaitForScene("MainMenu");
    EXPECT_EQ(ui.TextOf("Lifes"), "Full");
    EXPECT_EQ(ui.TextOf("Gold"), "0");
    EXPECT_EQ(ui.TextOf("Level"), "1");
    EXPECT_EQ(ui.TextOf("StarChest/Bar"), "0/1000");
    EXPECT_FALSE(ui.IsVisible("LifeTimer"));
    EXPECT_FALSE(ui.IsVisible("Window"));

    ui.Tap("Menu/Progress");
    ui.Tap("ProgressTrackerWindow/Close");
    ui.WaitUntilGone("ProgressTrackerWindow");
    EXPECT_EQ(ui.TextOf("Menu/Keplets"), std::to_string(VantrelSDK::Vantrel::Keplets().Value()));
    ui.Tap("Menu/Wheel");
    ui.WaitFor("FortuneWheelWindow");
}

TEST_F(GameMenu, TheFirstServicesStayAndLaterCopiesGo) {
    StartGame();
    // Held from before the menu is loaded again, to tell the first objects from the copies that
    // the scene brings along.
    const Ref<PublicStates> player = PublicStates::Instance();
    const Ref<GameScreen> popups = GameScreen::Instance();
    ComeBack();
    EXPECT_EQ(PublicStates::Instance(), player);
    EXPECT_EQ(GameScreen::Instance(), popups);
    EXPECT_EQ(SceneObject::FindByName("Services")->Find("GameScreen"), nullptr);
    EXPECT_EQ(Slot<AudioMixer>().Playing().size(), 1U) << "The music plays once";
}

TEST_F(GameMenu, CountersAreStoredShownAndFoundAgain) {
    StartGame();
    Player().AddGold(70);
    Player().AddStars(12);
    Player().AddHealth(-2, true);
    Player().SetLevel(3);
    EXPECT_EQ(ui.TextOf("Gold"), "70");
    EXPECT_EQ(ui.TextOf("Lifes"), "3");
    EXPECT_EQ(Player().Level(), 1) << "The level just played, until the labels are updated";
    Popups().OpenWindow(GameScreen::BuyBooster);
    WaitForWindow(GameScreen::BuyBooster);
    EXPECT_EQ(ui.TextOf("Boosters"), "+");
    EXPECT_EQ(ui.TextOf("BuyBoosterPopup/Gold"), "70");
    Player().AddBooster(2);
    EXPECT_EQ(ui.TextOf("Boosters"), "2");

    Launch();
    StartGame();
    EXPECT_THAT(
        (std::array{Player().Gold(), Player().Stars(), Player().Lifes(), Player().Level(), Player().Boosters()}),
        testing::ElementsAre(70, 12, 3, 3, 2));

    // Lives stay between 0 and 5: 3 - 9 ends at 0, and the largest int on top ends at 5.
    Player().AddHealth(-9, true);
    EXPECT_EQ(Save().GetInt("Lifes"), 0);
    Player().AddHealth(std::numeric_limits<int>::max(), true);
    EXPECT_EQ(Save().GetInt("Lifes"), 5);

    SceneObject::FindByName("Menu")->GetComponent<MenuManager>()->DestorySave();
    EXPECT_FALSE(Save().HasKey("Gold"));
}

TEST_F(GameMenu, AThousandStarsBuyHalfAnHourOfUnlimitedLives) {
    Save().SetInt("Stars", 1000);
    Save().SetInt("Lifes", 1);
    StartGame();
    EXPECT_EQ(ui.TextOf("StarChest/Bar"), "0/1000");
    EXPECT_EQ(ui.TextOf("Lifes"), "Unlim");
    EXPECT_EQ(ui.TextOf("LifeTimer"), "30:00");
    ui.Tap("StarChestPopup/Collect");
    WaitUntilClosed(GameScreen::StarChest);

    Player().AddHealth(-1, true);
    EXPECT_EQ(Player().Lifes(), 5);

    const float left = Player().UnlimLifeTime();
    // 5000 seconds away would use up the 1800 if they counted; just the 10 played are taken off.
    ComeBack(5000);
    StepFor(10);
    EXPECT_NEAR(Player().UnlimLifeTime(), left - 10, 1) << "Only time in the game counts";

    Player().SetUnlimLifeTime(2);
    StepFor(4);
    EXPECT_EQ(Player().UnlimLifeTime(), 0);
    EXPECT_FALSE(ui.IsVisible("LifeTimer"));
    Player().AddHealth(-1, true);
    EXPECT_EQ(ui.TextOf("Lifes"), "4");
}

TEST_F(GameMenu, LevelChestsComeOneAtATimeAndNeverEnd) {
    StartGame();
    struct Visit {
        int level;
        int chests;
    };
    // Level 12 has passed the chests for 5 and 10, but one visit gives one chest: the first visit
    // makes 1, the second 2, the third adds nothing. A chest holds 100 gold and 3 boosters.
    for (const auto [level, chests] : {Visit{4, 0}, {12, 1}, {12, 2}, {12, 2}, {14, 2}, {15, 3}}) {
        const int before = Player().Gold();
        GoToLevel(level);
        EXPECT_EQ(Player().Gold(), chests * 100) << level;
        EXPECT_EQ(Player().Boosters(), chests * 3);
        EXPECT_EQ(Popups().IsOpened(GameScreen::LevelChest), Player().Gold() > before);
    }

    Save().SetInt("LastGrabbedChest", 100);
    GoToLevel(105);
    EXPECT_EQ(Save().GetInt("LastGrabbedChest"), 105);
    ui.WaitFor("LevelChestPopup/Coin1");
}

TEST_F(GameMenu, ProgressPointsAtTheNextMultipleOfFive) {
    Save().SetInt("LastGrabbedChest", 1000);
    StartGame();
    struct Case {
        int level;
        const char* label;
        float bar;
        float circle;
    };
    // The bar runs from one multiple of five to the next: 7 is 2 of 5 past 5, so 0.4, and 100
    // already aims at 105 with 0.
    for (const Case& each : {Case{7, "7/10", 0.4F, 0.156F},
                             {96, "96/100", 0.2F, 0.862F},
                             {100, "100/105", 0, 0.894F},
                             {204, "204/205", 0.8F, 1}}) {
        GoToLevel(each.level);
        EXPECT_EQ(ui.TextOf("LevelChest/Bar"), each.label);
        EXPECT_FLOAT_EQ(Fill("LevelChest/Fill"), each.bar);
        EXPECT_NEAR(Fill("Dial/Ring"), each.circle, 0.001);
        // The hand turns by the ring's share of a full circle: 0.156 * 360 is about 56 degrees.
        EXPECT_LT(Angle(ui.Find("Dial/Hand")->LocalRotation(), Quaternion::Euler({0, 0, -360 * each.circle})), 0.5F);
    }
}

TEST_F(GameMenu, LivesComeBackForTheTimeAway) {
    StartGame();
    struct Case {
        int lifes;
        int collected;
        int secondsAway;
        int lifesAfter;
        const char* timer; ///< The first tick has run.
    };
    // A life takes 1800 seconds. In the first case 100 + 3600 = 3700 gives two lives and leaves
    // 100 collected, so 1700 remain, 28:20, and the first tick makes that 28:19. A clock set back
    // by 1801 takes no life but adds to the wait: 3601 less a tick is 60:00.
    for (const Case& each : {Case{2, 100, 3600, 4, "28:19"},
                             {0, 0, 36000, 5, nullptr},
                             {4, 1200, 0, 4, "09:59"},
                             {4, 1740, 0, 4, "00:59"},
                             {3, 0, -1801, 3, "60:00"}}) {
        Scenes::Unload("MainMenu");
        Step();
        Player().AddHealth(each.lifes - Player().Lifes(), false);
        Save().SetInt("MM_TimeLeft", each.collected);
        // The extra half second keeps a backward jump at 1801 whole seconds, even if the steps in
        // between take a little off it.
        Time::SimulateClock(Time::UtcNow() +
                            Duration::FromSeconds(each.secondsAway - (each.secondsAway < 0 ? 0.5 : 0)));
        OpenMenu();
        EXPECT_EQ(Player().Lifes(), each.lifesAfter);
        if (each.timer) {
            EXPECT_EQ(ui.TextOf("LifeTimer"), each.timer);
        } else {
            EXPECT_FALSE(ui.IsVisible("LifeTimer"));
        }
    }
}

TEST_F(GameMenu, ALifeArrivesOneTickAfterTheCountdownEnds) {
    Save().SetInt("Lifes", 2);
    // 1797 of 1800 seconds leave three to wait. At 00:00 the life has not come yet; the next tick
    // brings it and starts again at 30:00.
    Save().SetInt("MM_TimeLeft", 1797);
    StartGame();
    ASSERT_TRUE(StepUntil([&] { return ui.TextOf("LifeTimer") == "00:00"; }, 3));
    EXPECT_EQ(ui.TextOf("Lifes"), "2");
    StepFor(1.1);
    EXPECT_EQ(ui.TextOf("LifeTimer"), "30:00");
    EXPECT_EQ(ui.TextOf("Lifes"), "3");
}

TEST_F(GameMenu, TheClosingTimeIsStoredOnQuitAndAnUnreadableOneCountsAsNow) {
    Save().SetInt("Lifes", 1);
    StartGame();
    const std::int64_t closedAt = Time::UtcNow().Ticks();
    Launch();
    // Adding the smallest 64-bit number sets the top bit, so the stored time is a negative number.
    EXPECT_EQ(Save().GetString("MM_LastTime"), std::to_string(closedAt + std::numeric_limits<std::int64_t>::min()));
    EXPECT_GT(Save().GetInt("MM_TimeLeft"), 0);

    StartGame();
    for (const char* unreadable : {"", "yesterday", "99999999999999999999", "-1"}) {
        Scenes::Unload("MainMenu");
        Step();
        Save().SetInt("MM_TimeLeft", 0);
        // Written after the menu has gone, so that nothing stored on closing replaces it. Counting
        // as now means no time away, hence 1800 less the first tick, 29:59.
        Save().SetString("MM_LastTime", unreadable);
        OpenMenu();
        EXPECT_EQ(ui.TextOf("Lifes"), "1") << unreadable;
        EXPECT_EQ(ui.TextOf("LifeTimer"), "29:59") << unreadable;
    }
}

} // namespace
