#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class PhysicsBody;

/// One piece of a collider, in its object's space. The round ones stand along y.
struct ColliderShape {
    /// A `Plane` is solid without end below its y axis, so that nothing can get behind it. It is for what never moves.
    enum class Kind { Box, Sphere, Cylinder, Capsule, Plane };

    static void Describe(TypeBuilder<ColliderShape>& type);

    Kind shape = Kind::Box;
    Vector3 size = Vector3::One(); ///< Full extents; a sphere with unequal ones is an ellipsoid.
    Vector3 position;
    Quaternion rotation;
};

void Describe(EnumBuilder<ColliderShape::Kind>& type);

/// What an object occupies, for collisions and rays. It stands still unless its object also has a `RigidBody`.
/// An object has one collider, of as many shapes as it needs.
///
///     Owner().GetComponent<Collider>()->triggerEntered.Subscribe(Bind(this, &Goal::OnEntered));
class Collider final : public Component {
public:
    explicit Collider(std::vector<ColliderShape> shapes = {{}});
    ~Collider() override;

    static void Describe(TypeBuilder<Collider>& type);

    const std::vector<ColliderShape>& Shapes() const { return shapes_; }
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }

    /// A trigger stops nothing and nothing stops it. It only reports overlaps, and rays still hit it.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    /// Raised on both colliders, with the other one, after the fixed step in which they began or ceased to overlap.
    /// One of them must be a trigger, and one must have a rigid body. A collider that is disabled or destroyed leaves
    /// without an exit. Handlers may change anything.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<ColliderShape> shapes_;
    bool isTrigger_ = false;
    float friction_ = 0.6F;
    float bounciness_ = 0;
    std::unique_ptr<PhysicsBody> body_;
};

} // namespace Engine
