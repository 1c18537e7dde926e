/*
 * Holds the settings of a collision shape and ties the life of its PhysicsBody to the component
 * being enabled. The body exists from OnEnable to OnDisable and reads the settings from here, so a
 * change made in between has to be passed on through Configure.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"

namespace Engine {

void Describe(EnumBuilder<ColliderShape::Kind>& type) {
    type.Values({"Box", "Sphere", "Cylinder", "Capsule", "Plane"});
}

void ColliderShape::Describe(TypeBuilder<ColliderShape>& type) {
    type.Field("shape", &ColliderShape::shape)
        .Field("size", &ColliderShape::size)
        .Field("position", &ColliderShape::position)
        .Field("rotation", &ColliderShape::rotation);
}

Collider::Collider(std::vector<ColliderShape> shapes) : shapes_(std::move(shapes)) {}

// Defined here, where PhysicsBody is a complete type, as the unique_ptr needs to delete it.
Collider::~Collider() = default;

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>()
        .Field("shapes", &Collider::shapes_)
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("friction", &Collider::friction_)
        .Field("bounciness", &Collider::bounciness_);
}

void Collider::SetTrigger(bool isTrigger) {
    // Without a body there is nothing to tell: the next one reads isTrigger_ when it is built.
    if (std::exchange(isTrigger_, isTrigger) != isTrigger && body_)
        body_->Configure();
}

void Collider::OnEnable() {
    // A collider without shapes gets no body, so body_ may be null even while enabled.
    if (!shapes_.empty())
        body_ = std::make_unique<PhysicsBody>(*this);
}

void Collider::OnDisable() {
    body_.reset();
}

} // namespace Engine
