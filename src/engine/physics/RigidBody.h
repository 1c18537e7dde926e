#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class PhysicsBody;

/// Puts the `Collider` of its object under physics, with the object's origin as the centre of mass. The object is shown
/// between its two latest steps, so it moves smoothly at any frame rate. Setting its pose puts the body there.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    float Mass() const { return mass_; }
    void SetMass(float mass) { Change(mass_, mass); }

    /// A kinematic body goes only where it is moved, and pushes the others aside. Once released it flies on at the
    /// speed of its last step.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic) { Change(isKinematic_, isKinematic); }

    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { Change(useGravity_, useGravity); }

    /// A continuous body cannot skip through a thin obstacle, however fast it is.
    bool IsContinuous() const { return isContinuous_; }
    void SetContinuous(bool isContinuous) { isContinuous_ = isContinuous; }

    /// Zero, and not to be set, unless the object has a running collider.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    /// Whether it has come to rest, and costs nothing until it is disturbed.
    bool IsSleeping() const;
    void WakeUp();

    /// A kinematic move: the object is there at once, and the body follows in the next step.
    void MovePosition(Vector3 position) { Owner().SetPosition(position); }

private:
    friend class PhysicsBody;

    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            Apply();
    }
    void Apply();
    PhysicsBody* Body() const;

    float mass_ = 1;
    float gravityScale_ = 1;
    float damping_ = 0;
    float angularDamping_ = 0.05F;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool isContinuous_ = false;
};

} // namespace Engine
