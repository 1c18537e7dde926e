#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Lets an object fly and spin freely in the x-y plane; it collides with nothing. Directions are the world's, and
/// lengths are in the units of the object's parent, so on a canvas it behaves alike at every window size.
class Body2D final : public Component {
public:
    static void Describe(TypeBuilder<Body2D>& type);

    /// A body that is not simulated stands still and ignores forces.
    bool IsSimulated() const { return isSimulated_; }
    void SetSimulated(bool isSimulated) { isSimulated_ = isSimulated; }

    /// Each acts for the length of one fixed step. A positive torque turns counter-clockwise.
    void AddForce(Vector2 force);
    void AddTorque(float torque);

    Vector2 Velocity() const { return velocity_; }

private:
    void OnFrame() override;
    void Validate() const;

    bool isSimulated_ = true;
    float mass_ = 1;
    float inertia_ = 1;
    Vector2 gravity_{0, -2400};
    Vector2 velocity_;
    float radiansPerSecond_ = 0;
};

} // namespace Engine
