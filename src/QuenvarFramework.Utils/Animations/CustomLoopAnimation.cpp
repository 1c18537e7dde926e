/*
 * Sets the object's scale from a curve on every enabled frame and starts over when the curve's end
 * is reached.
 */
#include "QuenvarFramework.Utils/Animations/CustomLoopAnimation.h"

#include "engine/base/Time.h"

namespace QuenvarFramework {

void CustomLoopAnimation::Describe(TypeBuilder<CustomLoopAnimation>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("curve", &CustomLoopAnimation::curve_)
        .Field("duration", &CustomLoopAnimation::duration_);
}

void CustomLoopAnimation::Pause() {
    Owner().SetLocalScale(Vector3::One());
    SetEnabled(false);
}

void CustomLoopAnimation::OnFrame() {
    Owner().SetLocalScale(Vector3::One() * curve_.Evaluate(time_));
    // `time_` is the share of the period that has passed, not seconds: with a duration of 2, a
    // frame of 0.1 s adds 0.05.
    time_ += Time::UnscaledDelta() / duration_;
    if (time_ >= 1)
        time_ = 0;
}

} // namespace QuenvarFramework
