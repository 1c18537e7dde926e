#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// Shrinks its object while it is held, and lets it grow back. The depth scale never changes.
class ScaleAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ScaleAnimator>& type);

    void Hold() { held_ = true; }
    void Release() { held_ = false; }

private:
    void OnFirstFrame() override { startSize_ = Owner().LocalScale(); }
    void OnFrame() override;
    void ScaleGroup(float scale);

    float minScale_ = 0.85F;
    float forwardSpeed_ = 2;
    float backSpeed_ = 4;
    Vector3 startSize_;
    bool held_ = false;
};

/// Holds a `ScaleAnimator`, by default that of its own object, while its object is pressed.
class ScaleAnimatorHelper final : public Component {
public:
    static void Describe(TypeBuilder<ScaleAnimatorHelper>& type);

private:
    void OnFirstFrame() override;

    Ref<ScaleAnimator> target_;
};

} // namespace ExampleGame
