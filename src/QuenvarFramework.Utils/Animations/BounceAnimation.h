#pragma once

#include "QuenvarFramework.Core/Links/AssetLinks.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

class ISoundManager;

/// Shrinks its object on a press and lets it grow back on the release, in real time. The application runs both halves,
/// so a button that hides its own window still returns to its resting scale.
class BounceAnimation : public Component {
public:
    static void Describe(TypeBuilder<BounceAnimation>& type);

    /// The press. It also plays `clickSound`, if there is one.
    void Click();

    /// Does nothing without a press before it.
    void Release();

private:
    void OnCreate() override { startScale_ = Owner().LocalScale(); }
    void Begin(bool press);
    static Routine Bounce(Ref<BounceAnimation> self, bool press);

    float animationDuration_ = 0.15F;
    float scaleDownPercent_ = 0.9F;
    AudioClipLink clickSound_;
    bool clicked_ = false;
    Vector3 startScale_ = Vector3::One();
    Ref<ISoundManager> soundManager_;
};

} // namespace QuenvarFramework
