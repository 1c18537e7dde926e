/*
 * Runs an endless routine that wakes each second, takes one off the time while the game is in
 * play, reports the loss at zero and redraws the label.
 */
#include "Gameplay/Timer.h"

#include "Gameplay/GameManager.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

void Timer::Describe(TypeBuilder<Timer>& type) {
    type.Base<Component>().Field("TimeLeft", &Timer::TimeLeft);
}

void Timer::SetTimeText(int totalsec) {
    const int minutes = std::min(totalsec / 60, 60);
    TimeLeft->SetText(Format("{0:00}:{1:00}", minutes, totalsec - 60 * minutes));
}

void Timer::OnFirstFrame() {
    gameManager = Owner().GetComponent<GameManager>();
    StartRoutine(CountDown());
}

Routine Timer::CountDown() {
    while (true) {
        co_await Seconds(1);
        // A second that ends out of play is not counted.
        if (!gameManager->IsInPlay())
            continue;
        // From 1 this gives 0, so the level is lost in the same tick.
        if (timeLeft >= 1)
            --timeLeft;
        if (timeLeft <= 0)
            gameManager->Lose();
        SetTimeText(timeLeft);
    }
}

} // namespace ExampleGame
