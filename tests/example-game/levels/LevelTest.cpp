#include "example-game/levels/LevelTest.h"

#include "Gameplay/Timer.h"
#include "Screens/SceneNames.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "support/ads/TestAds.h"

#include <map>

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

Vector2 LevelTest::OnScreen(Vector3 point) {
    return Camera::Main()->WorldToScreenPoint(point).XY();
}

std::optional<Vector2> LevelTest::VisiblePoint(const Toy& toy) const {
    for (const Vector3 offset : {Vector3{}, {0.4F, 0, 0}, {-0.4F, 0, 0}, {0, 0, 0.4F}, {0, 0, -0.4F}}) {
        const Vector2 point = OnScreen(toy->Owner().Position() + offset);
        const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), 100, game->InteractLayers);
        if (hit && &hit->collider->Owner() == &toy->Owner())
            return point;
    }
    return std::nullopt;
}

void LevelTest::Drag(const Toy& toy, Vector2 to, bool release) {
    const std::optional<Vector2> from = VisiblePoint(toy);
    ASSERT_TRUE(from) << toy->Owner().Name() << " is buried";
    ui.Drag(*from, to, 15, false);
    Step(10);
    if (release) {
        Slot<Input>().EndTouch(to);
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

std::vector<LevelTest::Toy> LevelTest::ChoosePair() const {
    std::map<std::string, std::vector<Toy>> visible;
    for (const Toy& toy : Toys()) {
        if (!toy->IsOnPlatform && VisiblePoint(toy))
            visible[toy->Owner().Name()].push_back(toy);
    }
    if (const Toy parked = game->matchHolder->HoldedItem) {
        const std::vector<Toy>& partners = visible[parked->Owner().Name()];
        return partners.empty() ? partners : std::vector{parked, partners[0]};
    }
    if (visible["Keplet"].size() >= 2)
        return visible["Keplet"];
    const auto found = std::ranges::find_if(visible, [](const auto& kind) { return kind.second.size() >= 2; });
    return found == visible.end() ? std::vector<Toy>() : found->second;
}

// The pile shifts with every move, so each move begins with a fresh look.
void LevelTest::PlayToWin() {
    while (game->GameState == GameManager::gameState::Playing && !HasFailure()) {
        Support::CloseInterstitialIfShown(ui);
        const Toy parked = game->matchHolder->HoldedItem;
        const std::vector<Toy> pair = ChoosePair();
        if (!pair.empty())
            Park(pair[parked ? 1 : 0]);
        else if (parked)
            Drag(parked, OnScreen({Random::Range(-3.0F, 3.0F), -2, 2}));
        StepFor(0.5);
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
        const float ground = at.z < -2.6F ? -3.6F : -5;
        EXPECT_TRUE(std::abs(at.x) < 4 && std::abs(at.z) < 5.5F && at.y > ground && at.y < 0)
            << toy->Name() << " lies at " << at.x << ", " << at.y << ", " << at.z;
    }
}

} // namespace ExampleGame
