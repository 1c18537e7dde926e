/*
 * Moves a single toy, whether it is dragged, parked or thrown back. Dragging lifts it, pulls it
 * along each frame and releases it; parking and bouncing are routines that step towards a point
 * and bar the player from the toy until they finish. In all three the body is kinematic, so that
 * gravity doesn't pull against the motion. Lift and Park first stop whatever routine is running.
 */
#include "Gameplay/MovedObject.h"

#include "Gameplay/MatchHolder.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"

namespace ExampleGame {

void MovedObject::Describe(TypeBuilder<MovedObject>& type) {
    type.Base<Component>()
        .Field("RigBody", &MovedObject::RigBody)
        .Field("MatchSideRotation", &MovedObject::MatchSideRotation);
}

Vector3 MovedObject::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    // Turning the point (3, 0, 0) by 180 degrees about y around the pivot (1, 0, 0) gives (-1, 0,
    // 0).
    return pivot + Quaternion::Euler(angles) * (point - pivot);
}

void MovedObject::OnCreate() {
    if (!RigBody)
        RigBody = Owner().GetOrAddComponent<RigidBody>();
    RigBody->SetContinuous(true);
    // The original mass is remembered here because Lift replaces it with 0.1 and Release has to
    // restore it.
    Mass = RigBody->Mass();
}

void MovedObject::Lift() {
    StopFlying();
    SetTrigger(true);
    RigBody->SetKinematic(true);
    RigBody->SetMass(0.1F);
}

void MovedObject::Release() {
    SetTrigger(false);
    RigBody->SetUseGravity(true);
    RigBody->SetKinematic(false);
    RigBody->SetMass(Mass);
    RigBody->SetVelocity(RigBody->Velocity() / 2);
}

void MovedObject::ImDropped() {
    if (InTrigger && CanInteract)
        holder->OperateObj(*this);
}

void MovedObject::IRotate() {
    // Called on each frame of a drag, so a toy that is half a turn off needs six frames: five
    // cover 165 degrees.
    TurnToMatchSide(33);
}

void MovedObject::TurnToMatchSide(float maxDegrees) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), Quaternion::Euler(MatchSideRotation), maxDegrees));
}

void MovedObject::Approach(Vector3 target, float rate) {
    // The toy covers a share of the remaining way, so it slows down as it nears the target. At a
    // rate of 12, a frame of 0.02 s covers 24 percent.
    RigBody->MovePosition(Lerp(Owner().Position(), target, rate * Time::Delta()));
}

void MovedObject::SetTrigger(bool isTrigger) {
    Owner().GetComponent<Collider>()->SetTrigger(isTrigger);
}

void MovedObject::Park(Vector3 slot) {
    // This has to precede the two new routines, which it would otherwise stop as well.
    StopFlying();
    CanInteract = false;
    IsOnPlatform = true;
    RigBody->SetKinematic(true);
    StartRoutine(MoveTo(slot));
    StartRoutine(RotateTo());
}

// A bounce that went on would pull against the new motion for ever, or hand a held toy back to gravity.
void MovedObject::StopFlying() {
    StopAllRoutines();
    KinematicBounce = false;
}

Routine MovedObject::MoveTo(Vector3 targ) {
    co_await MotionStep;
    while (DistanceTo(targ) > 0.1F) {
        Approach(targ, holder->speed);
        co_await MotionStep;
    }
    // Both flags are set before the report, because the platform checks PrepareToFinish on both
    // toys when it is told of an arrival.
    PrepareToFinish = true;
    CanInteract = true;
    holder->ObjOnPosition();
}

Routine MovedObject::RotateTo() {
    co_await MotionStep;
    // Two steps of 100 degrees are enough for any turn; the rest of the second holds the toy in
    // that pose.
    for (int step = 0; step < 20; ++step) {
        TurnToMatchSide(100);
        co_await Seconds(0.05F);
    }
}

Routine MovedObject::MoveToAsBounce(Vector3 targ) {
    co_await MotionStep;
    // A second bounce requested during the first ends here and leaves the first one's target in
    // force.
    if (KinematicBounce)
        co_return;
    CanInteract = false;
    KinematicBounce = true;
    RigBody->SetKinematic(true);
    co_await MotionStep;
    while (DistanceTo(targ) > 0.5F) {
        Approach(targ, holder->speed);
        co_await MotionStep;
    }
    // The body returns to physics within 0.5 of the target, and its speed is cut to a tenth so
    // that it drops there instead of shooting on.
    RigBody->SetKinematic(false);
    KinematicBounce = false;
    CanInteract = true;
    RigBody->SetVelocity(RigBody->Velocity() / 10);
}

} // namespace ExampleGame
