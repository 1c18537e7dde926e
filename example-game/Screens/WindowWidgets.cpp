/*
 * Supplies small window behaviours that start or stop with their object: a countdown, a refresh of
 * the counters and a spawned effect.
 */
#include "Screens/WindowWidgets.h"

#include "Player/PublicStates.h"

namespace ExampleGame {

void ContinueGame::Describe(TypeBuilder<ContinueGame>& type) {
    type.Base<Component>().Field("Timer", &ContinueGame::timer_);
}

Routine ContinueGame::CountDown() {
    // Shows 5, 4, 3, 2 and 1 for a second each; 0 is set just before the object is deactivated.
    for (int secondsLeft = 5; secondsLeft > 0; --secondsLeft) {
        timer_->SetText(std::to_string(secondsLeft));
        co_await Seconds(1);
    }
    timer_->SetText("0");
    Owner().SetActive(false);
}

void CounterRefresher::OnEnable() {
    PublicStates::Instance()->UpdateAllUI();
}

void EffectSpawner::Describe(TypeBuilder<EffectSpawner>& type) {
    type.Base<Component>().Field("Effect", &EffectSpawner::effect_);
}

void EffectSpawner::OnDisable() {
    if (playing_)
        playing_->Destroy();
}

} // namespace ExampleGame
