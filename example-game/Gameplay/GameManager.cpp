/*
 * Builds a level on the first frame and then drives it. Setup loads the level's asset, draws
 * templates from the pools, spawns two copies of each along with the currency pairs, and hands the
 * time limit to the timer. Spawned toys pass through one function that gives them the holder, name
 * and tag on which dragging and matching rely. Later frames run the bonus and the touch handling,
 * as long as the level is in play.
 */
#include "Gameplay/GameManager.h"

#include "Gameplay/MatchHolder.h"
#include "Gameplay/MaterialColor.h"
#include "Gameplay/MovedObject.h"
#include "Gameplay/Timer.h"
#include "Player/PublicStates.h"
#include "Screens/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

namespace {

constexpr int FirstLevelWithRepeats = 3;

std::shared_ptr<Level> LoadLevel(int number) {
    return Resources::Load<Level>(Format("Levels/Level_{0}", number));
}

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Base<Component>()
        .Field("GlimcoinPrefab", &GameManager::GlimcoinPrefab)
        .Field("RandomOffest", &GameManager::RandomOffest)
        .Field("CenterOfRandomPoint", &GameManager::CenterOfRandomPoint)
        .Field("matchHolder", &GameManager::matchHolder)
        .Field("WinPanel", &GameManager::WinPanel)
        .Field("InteractLayers", &GameManager::InteractLayers)
        .Field("EatAnimator", &GameManager::EatAnimator)
        .Field("StarsText", &GameManager::StarsText)
        .Field("BonusImage", &GameManager::BonusImage)
        .Field("StarObj", &GameManager::StarObj)
        .Field("BonusMultText", &GameManager::BonusMultText)
        .Field("KepletLeft", &GameManager::KepletLeft)
        .Field("MaxLevels", &GameManager::MaxLevels)
        .Field("DragSurface", &GameManager::DragSurface)
        .Field("DragReach", &GameManager::DragReach)
        .Method("Booster", &GameManager::Booster);
}

bool GameManager::IsInPlay() const {
    // The level is tested first because it stays null when loading fails, which keeps the frame
    // update idle until the menu scene takes over.
    return level && GameState == gameState::Playing && !PublicStates::Instance()->Paused();
}

void GameManager::OnFirstFrame() {
    SetStars(0);
    PublicStates::Instance()->UpdateAllUI();

    const int levelNumber = PublicStates::Instance()->Level();
    level = LoadLevel(levelNumber);
    // A player on level 35 without an asset of that number plays level 30 by default. The choice
    // of toys below still goes by 35, so pools that open later than level 30 can take part.
    if (!level)
        level = LoadLevel(MaxLevels);
    if (!level) {
        Log::Error(Format("There is no asset for level {0}, nor for level {1}", levelNumber, MaxLevels));
        Scenes::Load(MenuSceneName);
        return;
    }

    ChooseToys(levelNumber);
    for (const Ref<SceneObject>& original : RandomizedObjects)
        SpawnPair(original);
    // The loop also sets the counter of currency pairs left to merge, which ends at 2 and is
    // counted down as they merge.
    for (kepletsleft = 0; kepletsleft < CurrencyPairs; ++kepletsleft)
        SpawnPair(GlimcoinPrefab);

    MainCamera = Camera::Main();
    const Ref<Timer> timer = Owner().GetComponent<Timer>();
    timer->timeLeft = level->TimeInSeconds;
    timer->SetTimeText(level->TimeInSeconds);
}

void GameManager::OnFrame() {
    if (!IsInPlay())
        return;
    BonusLogic();
    HandleTouch();
}

void GameManager::ChooseToys(int levelNumber) {
    const auto pools = Resources::LoadAll<RandomPool>("Levels/Pools");
    std::vector<Ref<SceneObject>> candidates;
    // From level 3 on each open pool is added twice, so one template can be drawn for two pairs,
    // which puts four toys of the same name in the heap.
    for (int passes = levelNumber >= FirstLevelWithRepeats ? 2 : 1; passes > 0; --passes) {
        for (const std::shared_ptr<RandomPool>& pool : pools) {
            if (pool->StartOnLevel <= levelNumber)
                candidates.insert(candidates.end(), pool->PoolObjects.begin(), pool->PoolObjects.end());
        }
    }
    // A drawn entry is removed, so it can't come up again. If the candidates run out first, the
    // level is smaller: 20 wanted pairs with 12 candidates give 12.
    for (int i = 0; i < level->ObjectsCount && !candidates.empty(); ++i) {
        const auto picked = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        RandomizedObjects.push_back(*picked);
        candidates.erase(picked);
    }
}

void GameManager::SpawnPair(const Ref<SceneObject>& original) {
    for (int i = 0; i < 2; ++i)
        InitMainComponents(*Instantiate(original, GetCenterPoint(), Quaternion()), original->Name());
}

Vector3 GameManager::GetCenterPoint() const {
    const auto within = [](float reach) { return Random::Range(-reach, reach); };
    return CenterOfRandomPoint->Position() +
           Vector3{within(RandomOffest.x), within(RandomOffest.y), within(RandomOffest.z)};
}

void GameManager::InitMainComponents(SceneObject& applyTo, const std::string& name) {
    applyTo.GetOrAddComponent<ExampleGame::MovedObject>()->holder = matchHolder;
    // The name is what makes two toys a pair, since the platform compares names. Both copies
    // therefore get the template's name, which for the currency is also how a merge is recognised
    // as such.
    applyTo.SetName(name);
    applyTo.SetTag(ToyTag);
    SpawnedObjects.emplace_back(&applyTo);
}

void GameManager::SetColor(SceneObject& obj, Color col) {
    obj.GetComponent<MaterialColor>()->SetColor(col);
}

} // namespace ExampleGame
