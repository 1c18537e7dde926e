#pragma once

#include "Gameplay/Level.h"
#include "Screens/IRunningLevel.h"
#include "engine/base/Color.h"
#include "engine/physics/Physics.h"

namespace Engine {
class Animator;
class Camera;
class Image;
class Label;
} // namespace Engine

namespace ExampleGame {

class MatchHolder;
class MovedObject;

/// Runs one level: heaps up the toys, lets the player drag them, counts merged pairs, and ends the level. Merging both
/// currency pairs wins it; the `Timer` on the same object loses it. Its object must be named "GameManager".
class GameManager final : public Component, public IRunningLevel {
public:
    enum class gameState { Playing, Win, Lose };

    static void Describe(TypeBuilder<GameManager>& type);

    /// Empty outside the game scene.
    static Ref<GameManager> Find() { return IRunningLevel::Find().As<GameManager>(); }

    /// Whether the player may act and time passes: the level is neither over nor paused.
    bool IsInPlay() const;

    // ---- Setting up

    /// A random point of the spawn box.
    Vector3 GetCenterPoint() const;
    void InitMainComponents(SceneObject& applyTo, const std::string& name);
    static void SetColor(SceneObject& obj, Color col);

    // ---- Handling toys

    /// Takes up the toy under the pointer, or one close to it.
    void Pick();
    void TryPickObj(SceneObject& target);
    void Drop();

    /// Spends a booster to park a pair, or the partner of the toy that is parked.
    void Booster();

    // ---- Scoring and ending

    /// A pair of that name has merged.
    void Pickuped(const std::string& objname);
    /// A flying star has reached the counter.
    void DestroyStar();
    void LevelWin();
    void Lose();

    int Stars() const override { return stars; }
    void SetStars(int count) override;
    bool UseDoubleChance() const override { return useDoubleChance; }
    void Continue() override;

    // Set in the scene.
    Ref<SceneObject> GlimcoinPrefab;
    Vector3 RandomOffest{5, 3, 3}; ///< Half the size of the spawn box.
    Ref<SceneObject> CenterOfRandomPoint;
    Ref<MatchHolder> matchHolder;
    Ref<SceneObject> WinPanel;
    LayerMask InteractLayers = AllLayers;
    Ref<Animator> EatAnimator;
    Ref<Label> StarsText;
    Ref<Image> BonusImage;
    Ref<SceneObject> StarObj;
    Ref<Label> BonusMultText;
    Ref<Label> KepletLeft;
    int MaxLevels = 30; ///< The level that is played in place of those that have no asset.

    /// An unseen sheet that catches the pointer's ray while a toy is held, so that the toy stays under the finger
    /// whatever lies below. The toy keeps within `DragReach` of the sheet's centre, along x and z.
    Ref<SceneObject> DragSurface;
    Vector2 DragReach;

    // The level under way.
    std::vector<Ref<SceneObject>> RandomizedObjects; ///< The template of each pair.
    std::vector<Ref<SceneObject>> SpawnedObjects;    ///< Each name is there an even number of times.
    gameState GameState = gameState::Playing;
    Ref<Camera> MainCamera;
    Ref<ExampleGame::MovedObject> MovedObject; ///< The toy that the player holds.
    std::shared_ptr<Level> level;

private:
    static constexpr int CurrencyPairs = 2;
    static constexpr const char* ToyTag = "MatchCube";

    void OnFirstFrame() override;
    void OnFrame() override;

    void ChooseToys(int levelNumber);
    void SpawnPair(const Ref<SceneObject>& original);

    void HandleTouch();
    void DragHeldToy();
    std::optional<RaycastHit> CastPointerRay() const;

    void BonusLogic();
    Routine SpawnStar(float delay);
    Routine win();

    bool useDoubleChance = false;
    int stars = 0;
    int visibleStars = 0; ///< Those whose flight has ended.
    int kepletsleft = 0;
    int bonusmultiplayer = 1;
    float bonustime = 0; ///< From 1, right after a merge, down to 0.
    int intercounter = 0;
    int totalparscount = 0;
    bool holdedtouch = false;
};

} // namespace ExampleGame
