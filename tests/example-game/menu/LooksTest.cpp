/*
 * Opens the game's screens in several languages and screen shapes and takes a picture of each, so
 * that texts which do not fit are found. Language, screen size and saved counters are set before
 * the game starts, so that the first screens already show them. A second test measures the gap
 * between the lives counter and the button beside it.
 */
#include "support/game/GameTest.h"

#include "engine/assets/Scenes.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace {
using namespace ExampleGame;

struct Look {
    const char* name;
    SystemLanguage language;
    Vector2 screen;
};

// GoogleTest finds this by its name and signature, and PrintToStringParamName turns the printed
// name into the end of the test's name. A Look's name may therefore hold only letters, digits and
// underscores.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

class GameLooks : public Support::GameTest, public testing::WithParamInterface<Look> {
protected:
    void Shoot(const std::string& what) { ui.Screenshot("game-" + std::string(GetParam().name) + "-" + what); }
};

// A screenshot fails the test if a text does not fit.
TEST_P(GameLooks, EveryScreenShowsItsTextsWhole) {
    device->language = GetParam().language;
    Slot<Screen>().SetSize(GetParam().screen);
    // At level 23 the last chest due is the one for level 20; storing it as taken keeps a chest
    // window from covering the menu.
    for (const auto& [key, value] : {std::pair{"Level", 23},
                                     {"LastGrabbedChest", 20},
                                     {"Stars", 640},
                                     {"Gold", 1250},
                                     {"Lifes", 3},
                                     {"Boosters", 4},
                                     {"VibrOn", 0}})
        Save().SetInt(key, value);
    GiveConsent();
    Scenes::Load("Boot");
    Step(3);
    Shoot("boot");

    StartGame();
    StepFor(1);
    Shoot("menu");
    ui.Tap("StarChest/Bar");
    ui.Tap("LevelChest/Bar");
    StepFor(0.5);
    Shoot("hints");

    // The window ids are consecutive numbers, so a window is covered if its id lies between these
    // two.
    for (int id = GameScreen::SettingsMenu; id <= GameScreen::LevelChest; ++id) {
        Popups().OpenWindow(id);
        Player().UpdatePrevLevelUI();
        StepFor(0.9);
        Shoot("window" + std::to_string(id));
        EXPECT_FALSE(ui.Shows("NoL"));
        Popups().HideAllWindows();
    }

    ui.Tap("Play");
    WaitForScene("GameScene");
    StepFor(1.5);
    Shoot("level");
}

// The counter's text shrinks to its rectangle, so the rectangle alone keeps it off the + beside it.
TEST_P(GameLooks, TheLivesCounterStandsClearOfItsPlusButton) {
    // In the canvas's units, beyond the outline: a few pixels apart even on a small phone.
    constexpr float Clearance = 8;
    device->language = GetParam().language;
    Slot<Screen>().SetSize(GetParam().screen);
    StartGame();
    const Ref<SceneObject> text = ui.Find("LifesShop/Lifes");
    const Ref<SceneObject> plus = ui.Find("LifesShop/Plus");
    ASSERT_TRUE(text && plus);

    struct Case {
        int lifes;
        float unlimitedSeconds;
    };
    // Three forms of the text: a number, full lives and unlimited lives.
    for (const auto [lifes, unlimitedSeconds] : {Case{3, 0}, {5, 0}, {5, 600}}) {
        Save().SetInt("Lifes", lifes);
        Player().SetUnlimLifeTime(unlimitedSeconds);
        Player().UpdateLifesUI();
        Step();
        Label& label = *text->GetComponent<Label>();
        const Rect plusRect = plus->GetComponent<RectTransform>()->GetRect();
        // The left edge of the button is brought into the label's own space, where the text's
        // bounds are measured: a text that ends at 40 needs the button at 48 or beyond.
        const float plusLeft = text->InverseTransformPoint(plus->TransformPoint(Vector3::From(plusRect.Min()))).x;
        EXPECT_GE(plusLeft - label.Layout().Bounds().Max().x, Clearance) << '"' << label.Text() << '"';
        EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, GameLooks,
                         testing::Values(Look{"english", SystemLanguage::English, {540, 960}},
                                         Look{"german", SystemLanguage::German, {450, 1000}},
                                         Look{"russian", SystemLanguage::Russian, {1100, 700}}),
                         testing::PrintToStringParamName());

} // namespace
