/*
 * Drives the example game from the boot scene to the menu, and waits for scenes and windows by
 * stepping frames. A failed ASSERT leaves only the function it stands in, so a caller goes on
 * after a wait that failed.
 */
#include "support/game/GameTest.h"

#include "RegisterTypes.h"
#include "Screens/SceneNames.h"
#include "engine/assets/Scenes.h"

namespace Support {
using namespace ExampleGame;
namespace {

/// Longer than a window takes to grow or to shrink.
constexpr double AnimationSeconds = 0.4;

} // namespace

GameTest::GameTest() : SdkTest({"example-game/Resources"}) {
    RegisterGameTypes();
}

void GameTest::StartGame() {
    // Consent comes before the boot scene loads.
    GiveConsent();
    Scenes::Load("Boot");
    WaitForScene(MenuSceneName);
    ASSERT_TRUE(StepUntil(VantrelSDK::Vantrel::Initialized, 120)) << "The SDK did not start";
}

void GameTest::WaitForScene(std::string_view name) {
    ASSERT_TRUE(StepUntil([&] { return Scenes::ActiveName() == name; })) << name << " was not loaded";
    Step();
}

void GameTest::WaitForWindow(GameScreen::Id id) {
    ASSERT_TRUE(StepUntil([&] { return Popups().IsOpened(id); })) << "Window " << id << " did not open";
    // IsOpened can hold while the window still grows; 0.4 seconds are 24 frames.
    StepFor(AnimationSeconds);
}

void GameTest::WaitUntilClosed(GameScreen::Id id) {
    ASSERT_TRUE(StepUntil([&] { return !Popups().IsOpened(id); })) << "Window " << id << " did not close";
    StepFor(AnimationSeconds);
}

} // namespace Support
