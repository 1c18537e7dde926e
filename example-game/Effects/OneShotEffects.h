#pragma once

#include "EngineNames.h"
#include "engine/ui/Label.h"

// Effects that begin with their object's first frame and happen once.
namespace ExampleGame {

/// Throws its children one after another along its own up direction, and destroys its object after ten seconds.
/// Each child has a disabled `Image` and a `Body2D` that is not simulated.
class ElementalAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ElementalAnimator>& type);

private:
    void OnFirstFrame() override;
    Routine Burst();
    void Launch(const SceneObject& child) const;

    float leftRightSpread_ = 0.1F;
    float force_ = 0;
    float burstDelay_ = 0.1F;
    float startDelay_ = 0.01F;
    float randomForce_ = 0.2F;
};

/// Waits, fades the label of its object out, and destroys the object.
class ImgAlphaAndDestroy final : public Component {
public:
    static void Describe(TypeBuilder<ImgAlphaAndDestroy>& type);

private:
    void OnFirstFrame() override { label_ = Owner().GetComponent<Label>(); }
    void OnFrame() override;

    float startWait_ = 1;
    float animationSpeed_ = 1;
    Ref<Label> label_;
    float waited_ = 0;
};

class SelfDestroyByTime final : public Component {
public:
    static void Describe(TypeBuilder<SelfDestroyByTime>& type);

private:
    void OnFirstFrame() override { Owner().DestroyAfter(time_); }

    float time_ = 0;
};

/// Tilts an object with a mesh by where it stands: about one degree for each unit from the origin, on each axis.
class LookFromCenter final : public Component {
public:
    /// `angles` are Euler angles.
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
        return pivot + Quaternion::Euler(angles) * (point - pivot);
    }

private:
    void OnFirstFrame() override;
};

} // namespace ExampleGame
