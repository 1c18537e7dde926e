#pragma once

#include "EngineNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

/// Runs the main menu. As the menu opens it grants the chests that are due, draws the player's progress and gives back
/// lives for the time since it last closed; while it is open it counts down to the next life.
class MenuManager final : public Component {
public:
    static void Describe(TypeBuilder<MenuManager>& type);

    /// Starts the level without asking for a life.
    void StartGame();

    /// Deletes every preference, the SDK's too. For development: no shipped button is bound to it.
    void DestorySave();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void UpdateStarChest();
    void UpdateLevelChest(int level);
    void UpdateCircle(float curlvl);

    void CreditTimeAway();
    void getLifeByTime();
    Routine counter();
    void CounterLogic();
    void SetTimeText(int totalsec);

    Ref<Label> timerText_;
    int timeLeft_ = 0; ///< The seconds collected towards the next life.
    int lifeTimeCost_ = 1800;
    Ref<Image> levelCircle_;
    Ref<SceneObject> circleMarker_;
    Ref<Label> starsCount_;
    Ref<Image> starsFill_;
    Ref<Label> levelChestCount_;
    Ref<Image> levelChestFill_;
    bool timeAwayCredited_ = false;
};

} // namespace ExampleGame
