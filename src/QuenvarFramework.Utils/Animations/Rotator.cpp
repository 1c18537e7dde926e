/*
 * Turns an object about its z axis by an angle proportional to the unscaled frame time.
 */
#include "QuenvarFramework.Utils/Animations/Rotator.h"

#include "engine/base/Time.h"

namespace QuenvarFramework {

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Component>().Field("speed", &Rotator::speed_);
}

void Rotator::Turn(SceneObject& object, float speed) {
    // At 360 degrees a second, a frame of 0.05 s adds 18 degrees.
    object.SetLocalRotation(object.LocalRotation() * Quaternion::Euler({0, 0, speed * Time::UnscaledDelta()}));
}

} // namespace QuenvarFramework
