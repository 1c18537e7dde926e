/*
 * Carries out the steps that level tests share. EnterLevel loads a numbered level and WaitForLevel
 * stores its manager in `game`, which Toys, PlayToWin and the clock helpers read, so one of the
 * two has to come first. Park and PlayToWin go through Drag, Merge goes through Park, and TimeLeft
 * gives direct access to the clock.
 */
#include "example-game/levels/LevelTest.h"

#include "Gameplay/Timer.h"
#include "Screens/SceneNames.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Random.h"
#include "support/ads/TestAds.h"

namespace ExampleGame {

void LevelTest::EnterLevel(int number) {
    if (!PublicStates::Instance())
        StartGame();
    Popups().HideAllWindows();
    Player().SetLevel(number);
    Random::Seed(static_cast<std::uint64_t>(number)); // The same pile, whatever else has drawn numbers.
    Scenes::Load(GameSceneName);
    WaitForLevel();
}

void LevelTest::WaitForLevel() {
    // Waiting for the old `game` to go first keeps Find from returning the manager of the scene
    // that is being left.
    ASSERT_TRUE(StepUntil([&] { return !game && GameManager::Find(); }));
    game = GameManager::Find();
    StepFor(2);
}

std::vector<LevelTest::Toy> LevelTest::Toys(std::string_view name) const {
    std::vector<Toy> toys;
    for (const Ref<SceneObject>& object : game->SpawnedObjects) {
        if (name.empty() || object->Name() == name)
            toys.push_back(object->GetComponent<MovedObject>());
    }
    return toys;
}

void LevelTest::Drag(const Toy& toy, Vector2 to, bool release) {
    const std::optional<Vector2> from = VisiblePoint(toy);
    // A failed ASSERT ends only this function; the calling test goes on.
    ASSERT_TRUE(from) << toy->Owner().Name() << " is buried";
    Drag({*from, to}, release);
}

void LevelTest::Drag(Support::Move move, bool release) {
    ui.Drag(move.from, move.to, 15, false);
    Step(10);
    if (release) {
        Slot<Input>().EndTouch(move.to);
        Step(2);
    }
}

void LevelTest::Park(const Toy& toy) {
    Drag(toy, PlatformPoint());
    StepFor(0.4);
}

void LevelTest::Merge(const std::vector<Toy>& pair) {
    Park(pair.at(0));
    Park(pair.at(1));
    ASSERT_TRUE(StepUntil([&] { return !pair[0] && !pair[1]; }, 3));
}

void LevelTest::PlayToWin() {
    // A drag that fails would be tried again without end, so a recorded failure stops the loop as
    // well.
    while (game->GameState == GameManager::gameState::Playing && !HasFailure()) {
        Support::CloseInterstitialIfShown(ui);
        if (const std::optional<Support::Move> move = Support::NextMove(*game))
            Drag(*move, true);
        StepFor(0.9);
    }
    EXPECT_EQ(game->GameState, GameManager::gameState::Win);
}

int& LevelTest::TimeLeft() const {
    return game->Owner().GetComponent<Timer>()->timeLeft;
}

void LevelTest::RunOutOfTime() {
    TimeLeft() = 1;
    WaitForWindow(GameScreen::Fail);
}

void LevelTest::ExpectToysInPlayArea() const {
    for (const Ref<SceneObject>& toy : game->SpawnedObjects) {
        const Vector3 at = toy->Position();
        // Near the platform the ground is the higher deck: at z = -3 a toy at y = -4 is inside it
        // and fails, while at z = 0 the same height passes.
        const float ground = at.z < -2.6F ? -3.6F : -5;
        EXPECT_TRUE(std::abs(at.x) < 4 && std::abs(at.z) < 5.5F && at.y > ground && at.y < 0)
            << toy->Name() << " lies at " << at.x << ", " << at.y << ", " << at.z;
    }
}

} // namespace ExampleGame
