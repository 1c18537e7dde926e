#include "Gameplay/GameManager.h"
#include "Gameplay/Timer.h"
#include "RegisterTypes.h"
#include "Screens/SceneNames.h"
#include "benchmarks/Allocations.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/desktop/Window.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"

namespace Benchmarks {
namespace {

using namespace ExampleGame;

constexpr int FullestLevel = 30;

/// Frames are as long as a fixed step, so that each of ours holds exactly one of the steps that it is compared with.
void LevelFrame(benchmark::State& state, void (*work)(Runtime&)) {
    RegisterGameTypes();
    Runtime engine(
        {.resourceFolders = {SOURCE_FOLDER "/example-game/Resources", SOURCE_FOLDER "/src/VantrelSDK/Resources"}});
    Random::Seed(1);
    Slot<Preferences>().SetInt("Level", FullestLevel);
    // The level alone is measured: these two would talk to a backend and to the disk.
    for (const char* service : {"Services/Sdk", "Services/Analytics"})
        Resources::Load<SceneObject>("Scenes/GameScene")->Find(service)->SetActive(false);
    Scenes::Load(GameSceneName);
    for (int frame = 0; frame < 300; ++frame)
        engine.Step(Time::FixedDelta);

    const Ref<GameManager> game = GameManager::Find();
    game->Owner().GetComponent<Timer>()->timeLeft = std::numeric_limits<int>::max();
    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<SceneObject>& toy : game->SpawnedObjects)
        bodies.push_back(toy->GetComponent<RigidBody>());
    state.counters["bodies"] = static_cast<double>(bodies.size());

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (const Ref<RigidBody>& body : bodies)
            body->WakeUp();
        work(engine);
    }
}

BENCHMARK_CAPTURE(LevelFrame, ours, [](Runtime& engine) { engine.Step(Time::FixedDelta); });
BENCHMARK_CAPTURE(LevelFrame, physics, [](Runtime& engine) { engine.On(FramePhase::FixedStep).Raise(); });

/// With the picture, at 540 x 960. Under 16.7 ms of real time is 60 frames a second.
void StepAndDraw(Runtime& engine) {
    engine.Step(Time::FixedDelta);
    Window* window = FindSlot<Window>();
    (window ? *window : Provide<Window>(WindowOptions{.title = "", .offscreen = true})).Present();
}
BENCHMARK_CAPTURE(LevelFrame, drawn, StepAndDraw)->UseRealTime()->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
