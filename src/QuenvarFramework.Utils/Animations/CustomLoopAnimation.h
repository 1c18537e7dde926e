#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/Curve.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

/// Pulses its object's scale along `curve`, once every `duration` seconds of real time.
class CustomLoopAnimation : public Component {
public:
    static void Describe(TypeBuilder<CustomLoopAnimation>& type);

    /// Rests at scale one.
    void Pause();

    /// Goes on from where it was paused.
    void Resume() { SetEnabled(true); }

private:
    void OnFrame() override;

    Curve curve_;
    float duration_ = 1;
    float time_ = 0;
};

} // namespace QuenvarFramework
