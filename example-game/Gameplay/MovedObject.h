#pragma once

#include "EngineNames.h"
#include "engine/physics/RigidBody.h"

namespace ExampleGame {

class MatchHolder;

/// A toy of the level, on an object with a collider. It lies free under physics, is held by the player, is thrown back
/// by the platform, or is parked on it.
class MovedObject final : public Component {
public:
    static void Describe(TypeBuilder<MovedObject>& type);

    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

    /// Takes the toy out of physics: it passes through the others and goes only where it is moved.
    void Lift();
    /// Gives it back to physics, at half the speed that it had.
    void Release();
    /// Offers a released toy to the platform, if it is over it.
    void ImDropped();

    /// One frame's turn towards its match side.
    void IRotate();
    /// One frame's move towards `target`, by `rate` times the distance a second.
    void Approach(Vector3 target, float rate);
    float DistanceTo(Vector3 point) const { return Distance(Owner().Position(), point); }
    void SetTrigger(bool isTrigger);

    /// Flies to a slot, and tells the platform when it is there.
    void Park(Vector3 slot);
    /// Flies to `target` and falls from there.
    void Bounce(Vector3 target) { StartRoutine(MoveToAsBounce(target)); }

    bool IsOnPlatform = false; ///< Parked, or on its way to be eaten.
    bool CanInteract = true;
    bool InTrigger = false;       ///< Inside the platform's trigger.
    bool PrepareToFinish = false; ///< It has reached its slot.
    Ref<RigidBody> RigBody;
    Ref<MatchHolder> holder;
    Vector3 MatchSideRotation; ///< Euler angles that show its best side.

private:
    void OnCreate() override;
    void TurnToMatchSide(float maxDegrees);
    void StopFlying();

    Routine MoveTo(Vector3 targ);
    Routine RotateTo();
    Routine MoveToAsBounce(Vector3 targ);

    float Mass = 1;
    bool KinematicBounce = false;
};

} // namespace ExampleGame
