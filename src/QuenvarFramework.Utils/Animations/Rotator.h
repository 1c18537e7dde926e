#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

/// Spins its object anticlockwise by `speed` degrees a second of real time.
class Rotator : public Component {
public:
    static void Describe(TypeBuilder<Rotator>& type);

    /// One frame's turn, for a component that spins an object itself.
    static void Turn(SceneObject& object, float speed = 360);

private:
    void OnFrame() override { Turn(Owner(), speed_); }

    float speed_ = 360;
};

} // namespace QuenvarFramework
