#pragma once

#include "EngineNames.h"

namespace Engine {
class Label;
}

namespace ExampleGame {

class GameManager;

/// Counts a level's seconds down while it is in play, and loses it at zero. It shares its object with the
/// `GameManager`.
class Timer final : public Component {
public:
    static void Describe(TypeBuilder<Timer>& type);

    void SetTimeText(int totalsec);

    Ref<Label> TimeLeft;
    int timeLeft = 0;

private:
    void OnFirstFrame() override;
    Routine CountDown();

    Ref<GameManager> gameManager;
};

} // namespace ExampleGame
