/*
 * Animates a press by nudging the object's scale a little each frame, down towards a fraction of
 * its starting size while held and back up once released. The helper wires the pointer's down and
 * up events to a flag, which the next frame update reads.
 */
#include "Effects/ScaleAnimator.h"

#include "Effects/ScalingDelta.h"
#include "engine/ui/Button.h"

namespace ExampleGame {

void ScaleAnimator::Describe(TypeBuilder<ScaleAnimator>& type) {
    type.Base<Component>()
        .Field("minscale", &ScaleAnimator::minScale_)
        .Field("forwardspeed", &ScaleAnimator::forwardSpeed_)
        .Field("backspeed", &ScaleAnimator::backSpeed_)
        .Method("Hold", &ScaleAnimator::Hold)
        .Method("Release", &ScaleAnimator::Release);
}

void ScaleAnimator::OnFrame() {
    const float scale = Owner().LocalScale().x;
    // The overshoot is what ends the motion: at the defaults, a frame of 0.04 s takes 4 * 0.04 =
    // 0.16 off a scale of 1, giving 0.84, and the test against 0.85 then fails.
    if (held_ && scale > startSize_.x * minScale_)
        ScaleGroup(-backSpeed_ * ScalingDelta());
    else if (!held_ && scale < startSize_.x)
        ScaleGroup(forwardSpeed_ * ScalingDelta());
}

void ScaleAnimator::ScaleGroup(float scale) {
    Owner().SetLocalScale(Owner().LocalScale() + Vector3{scale, scale, 0});
}

void ScaleAnimatorHelper::Describe(TypeBuilder<ScaleAnimatorHelper>& type) {
    type.Base<Component>().Field("AnimationTarget", &ScaleAnimatorHelper::target_);
}

void ScaleAnimatorHelper::OnFirstFrame() {
    if (!target_)
        target_ = Owner().GetComponent<ScaleAnimator>();
    const Ref<PointerTrigger> trigger = Owner().GetOrAddComponent<PointerTrigger>();
    trigger->onDown.Subscribe(Bind(&*target_, &ScaleAnimator::Hold));
    trigger->onUp.Subscribe(Bind(&*target_, &ScaleAnimator::Release));
}

} // namespace ExampleGame
