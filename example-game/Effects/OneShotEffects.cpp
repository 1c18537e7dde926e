/*
 * Runs short visual effects that start with their object's first frame. Timing comes from a
 * routine, a delayed destruction or time summed per frame, and the tunable values are exposed
 * through Describe.
 */
#include "Effects/OneShotEffects.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Image.h"

namespace ExampleGame {

void ElementalAnimator::Describe(TypeBuilder<ElementalAnimator>& type) {
    type.Base<Component>()
        .Field("LeftRightSpread", &ElementalAnimator::leftRightSpread_)
        .Field("force", &ElementalAnimator::force_)
        .Field("BurstDelay", &ElementalAnimator::burstDelay_)
        .Field("StartDelay", &ElementalAnimator::startDelay_)
        .Field("RandomForce", &ElementalAnimator::randomForce_);
}

void ElementalAnimator::OnFirstFrame() {
    StartRoutine(Burst());
    Owner().DestroyAfter(10);
}

Routine ElementalAnimator::Burst() {
    co_await Seconds(startDelay_);
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        // The delay comes before each child, the first included: with the defaults, launches fall
        // at about 0.11, 0.21 and 0.31 seconds. Children not reached within the ten seconds set in
        // OnFirstFrame are never thrown.
        co_await Seconds(burstDelay_);
        Launch(*Owner().Child(i));
    }
}

void ElementalAnimator::Launch(const SceneObject& child) const {
    Vector2 direction = Owner().Up().XY();
    direction.x *= Random::Range(1 - leftRightSpread_, 1 + leftRightSpread_);
    const Ref<Body2D> body = child.GetComponent<Body2D>();
    body->SetSimulated(true);
    child.GetComponent<Image>()->SetEnabled(true);
    // A randomForce_ of 0.2 scales the force by 0.8 to 1.2, drawn anew for each child.
    body->AddForce(direction * Random::Range(1 - randomForce_, 1 + randomForce_) * force_);
    body->AddTorque(static_cast<float>(Random::Range(-100, 100)));
}

void ImgAlphaAndDestroy::Describe(TypeBuilder<ImgAlphaAndDestroy>& type) {
    type.Base<Component>()
        .Field("startwait", &ImgAlphaAndDestroy::startWait_)
        .Field("AnimationSpeed", &ImgAlphaAndDestroy::animationSpeed_);
}

void ImgAlphaAndDestroy::OnFrame() {
    const Color color = label_->GetColor();
    if (waited_ < startWait_)
        waited_ += Time::Delta();
    else if (color.a > 0.01F)
        label_->SetColor(color.WithAlpha(color.a - Time::Delta() * animationSpeed_));
    else
        Owner().Destroy();
}

void SelfDestroyByTime::Describe(TypeBuilder<SelfDestroyByTime>& type) {
    type.Base<Component>().Field("time", &SelfDestroyByTime::time_);
}

void LookFromCenter::OnFirstFrame() {
    const Vector3 center = Owner().GetComponent<MeshRenderer>()->WorldBounds().Center();
    // The forward vector serves as angles, so it turns the offset from the centre by a degree at
    // most per axis. With no offset the position itself becomes the angles: (3, 0, 5) gives a tilt
    // of 3, 0 and 5 degrees.
    Owner().SetRotation(Quaternion::Euler(RotatePointAroundPivot(Owner().Position(), center, Owner().Forward())));
}

} // namespace ExampleGame
