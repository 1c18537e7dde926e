#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// A star that flies along waypoints to the level's counter, adds itself there and vanishes.
class MovingStar final : public Component {
public:
    static void Describe(TypeBuilder<MovingStar>& type);

private:
    void OnFrame() override;
    void OnEnd();

    float Speed = 1; ///< In 200 pixels a second.
    std::vector<Ref<SceneObject>> MovingSteps;
    Ref<SceneObject> FinalTarget;
    std::size_t MovingTargetId = 0;
};

} // namespace ExampleGame
