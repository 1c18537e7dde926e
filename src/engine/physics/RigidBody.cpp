/*
 * Passes velocity, sleep and settings on to the Bullet body held by the collider on the same
 * object. No pointer to that body is kept here: each access looks it up again, and without a
 * collider or a body the setters do nothing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsBody.h"

namespace Engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Base<Component>()
        .Field("mass", &RigidBody::mass_)
        .Field("gravityScale", &RigidBody::gravityScale_)
        .Field("damping", &RigidBody::damping_)
        .Field("angularDamping", &RigidBody::angularDamping_)
        .Field("useGravity", &RigidBody::useGravity_)
        .Field("isKinematic", &RigidBody::isKinematic_)
        .Field("isContinuous", &RigidBody::isContinuous_);
}

Vector3 RigidBody::Velocity() const {
    PhysicsBody* body = Body();
    return body ? FromBullet(body->Native().getLinearVelocity()) : Vector3{};
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (PhysicsBody* body = Body())
        body->Native().setLinearVelocity(ToBullet(velocity));
    // Bullet does not wake a sleeping body when its velocity is set, so the new one would
    // otherwise have no effect yet.
    WakeUp();
}

bool RigidBody::IsSleeping() const {
    PhysicsBody* body = Body();
    // Without a body it counts as asleep.
    return !body || !body->Native().isActive();
}

void RigidBody::WakeUp() {
    if (PhysicsBody* body = Body())
        body->Native().activate();
}

void RigidBody::Apply() {
    if (PhysicsBody* body = Body())
        body->Configure();
}

PhysicsBody* RigidBody::Body() const {
    const Ref<Collider> collider = Owner().GetComponent<Collider>();
    return collider ? collider->body_.get() : nullptr;
}

} // namespace Engine
