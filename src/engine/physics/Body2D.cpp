/*
 * Moves an object by its own velocity and spin once a frame. AddForce and AddTorque only change
 * the speeds, dividing by mass and inertia, which is why Validate rejects values that are not
 * above 0. OnFrame then turns the speeds into a new local pose.
 */
#include "engine/physics/Body2D.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace Engine {

void Body2D::Describe(TypeBuilder<Body2D>& type) {
    type.Base<Component>()
        .Field("isSimulated", &Body2D::isSimulated_)
        .Field("mass", &Body2D::mass_)
        .Field("inertia", &Body2D::inertia_)
        .Field("gravity", &Body2D::gravity_)
        .AfterRead<&Body2D::Validate>();
}

void Body2D::Validate() const {
    if (mass_ <= 0 || inertia_ <= 0)
        throw JsonError("mass and inertia must be above 0");
}

void Body2D::AddForce(Vector2 force) {
    if (isSimulated_)
        velocity_ += force * (Time::FixedDelta / mass_);
}

void Body2D::AddTorque(float torque) {
    if (isSimulated_)
        radiansPerSecond_ += torque * Time::FixedDelta / inertia_;
}

// Free flight has an exact solution, so it needs no fixed steps to be the same at every frame rate.
void Body2D::OnFrame() {
    if (!isSimulated_)
        return;
    const float seconds = Time::Delta();
    // The mean of the speeds at both ends of the frame. From rest at gravity -2400, one frame of
    // 0.1 s gives -120 * 0.1 = -12, and two of 0.05 s give -3 and -9, the same.
    const Vector3 way = Vector3::From((velocity_ + gravity_ * (seconds / 2)) * seconds);
    velocity_ += gravity_ * seconds;

    SceneObject& object = Owner();
    const Ref<SceneObject> parent = object.Parent();
    // The way is in world directions but the local position is in the parent's, so the parent's
    // rotation is undone.
    object.SetLocalPosition(object.LocalPosition() + (parent ? parent->Rotation().Inverse() * way : way));
    const float degrees = radiansPerSecond_ * seconds / RadiansPerDegree;
    object.SetLocalRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}) * object.LocalRotation());
}

} // namespace Engine
