#pragma once

#include "EngineNames.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

/// Counts down the seconds in which a lost level may be continued, and then withdraws the offer by deactivating its
/// object. The count starts anew at every showing.
class ContinueGame final : public Component {
public:
    static void Describe(TypeBuilder<ContinueGame>& type);

private:
    void OnEnable() override { StartRoutine(CountDown()); }
    Routine CountDown();

    Ref<Label> timer_;
};

/// For a window that shows the player's counters: hidden labels miss their updates, so this catches up when it opens.
class CounterRefresher final : public Component {
private:
    void OnEnable() override;
};

/// Plays an effect that destroys itself, such as a burst of coins, anew at every showing of its object.
class EffectSpawner final : public Component {
public:
    static void Describe(TypeBuilder<EffectSpawner>& type);

private:
    void OnEnable() override { playing_ = Instantiate(effect_, &Owner()); }
    void OnDisable() override;

    Ref<SceneObject> effect_;
    Ref<SceneObject> playing_;
};

} // namespace ExampleGame
