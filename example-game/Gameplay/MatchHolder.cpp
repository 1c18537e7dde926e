/*
 * Runs the platform where toys are matched. A toy that enters the trigger or is dropped inside it
 * is parked left, parked right beside its namesake, or bounced away. Parked toys report when they
 * reach their slots, and once both have arrived a routine frees the slots, flies the pair to the
 * centre and down, then removes it and reports the merge to the game manager. Slots are filled
 * left first and emptied together, unless the player takes back a lone toy.
 */
#include "Gameplay/MatchHolder.h"

#include "Gameplay/GameManager.h"
#include "Gameplay/MovedObject.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

namespace ExampleGame {

void MatchHolder::Describe(TypeBuilder<MatchHolder>& type) {
    type.Base<Component>()
        .Field("gameManager", &MatchHolder::gameManager)
        .Field("CanUse", &MatchHolder::CanUse)
        .Field("BouncePos", &MatchHolder::BouncePos)
        .Field("LeftPos", &MatchHolder::LeftPos)
        .Field("CenterPos", &MatchHolder::CenterPos)
        .Field("CenterDownPos", &MatchHolder::CenterDownPos)
        .Field("RightPos", &MatchHolder::RightPos)
        .Field("speed", &MatchHolder::speed);
}

void MatchHolder::OnCreate() {
    const Ref<Collider> trigger = Owner().GetComponent<Collider>();
    trigger->triggerEntered.Subscribe(Bind(this, &MatchHolder::OnEntered));
    trigger->triggerExited.Subscribe(Bind(this, &MatchHolder::OnExited));
}

void MatchHolder::OnEntered(Collider& other) {
    if (const Ref<MovedObject> toy = other.Owner().GetComponent<MovedObject>()) {
        // The flag is set even if the toy is refused below for being held. Dropping it later
        // inside the trigger sends it here again, as no new entry event would come.
        toy->InTrigger = true;
        OperateObj(*toy);
    }
}

void MatchHolder::OnExited(Collider& other) {
    if (const Ref<MovedObject> toy = other.Owner().GetComponent<MovedObject>())
        toy->InTrigger = false;
}

void MatchHolder::OperateObj(MovedObject& obj) {
    if (HoldedCopy || gameManager->MovedObject == &obj || obj.IsOnPlatform)
        return;
    if (!HoldedItem) {
        HoldedItem = &obj;
        obj.SetTrigger(true);
        obj.Park(LeftPos->Position());
    } else if (obj.Owner().Name() == HoldedItem->Owner().Name()) {
        HoldedCopy = &obj;
        obj.Park(RightPos->Position());
    } else {
        obj.Bounce(BouncePos->Position() + Vector3{Random::Range(-2.0F, 2.0F), 0, float(Random::Range(0, 3))});
    }
}

bool MatchHolder::TryTakeBack(MovedObject& obj) {
    if (HoldedItem != &obj && HoldedCopy != &obj)
        return true;
    // With both slots taken the pair is bound to be eaten, so neither toy may leave.
    if (HoldedCopy)
        return false;
    obj.PrepareToFinish = false;
    // Without this reset the platform would ignore the toy when it is dropped here again.
    obj.IsOnPlatform = false;
    HoldedItem = nullptr;
    return true;
}

void MatchHolder::ObjOnPosition() {
    // Each toy calls this on arrival. The first finds its partner missing or still on its way, and
    // the second starts the merge.
    if (HoldedItem && HoldedCopy && HoldedItem->PrepareToFinish && HoldedCopy->PrepareToFinish)
        StartRoutine(MoveToFINISH());
}

Routine MatchHolder::MoveToFINISH() {
    co_await MotionStep;
    // The slots are free from here on, so the next pair need not wait for this one to be eaten.
    const Ref<MovedObject> left = std::exchange(HoldedItem, nullptr);
    const Ref<MovedObject> right = std::exchange(HoldedCopy, nullptr);
    // Arriving made both toys interactive again. Now that no slot names them, TryTakeBack would
    // let them go, so this flag is what keeps the player from grabbing them.
    left->CanInteract = false;
    right->CanInteract = false;
    CanUse = true;

    co_await MovePair(left, right, CenterPos->Position());
    gameManager->EatAnimator->Play("Eat");
    co_await Seconds(0.2F);
    co_await MovePair(left, right, CenterDownPos->Position());

    // The toys leave the list before they are destroyed, since picking and boosters walk through
    // it and use each entry. The merge is reported in between, while the name can still be read.
    std::erase(gameManager->SpawnedObjects, &left->Owner());
    std::erase(gameManager->SpawnedObjects, &right->Owner());
    gameManager->Pickuped(left->Owner().Name());
    left->Owner().Destroy();
    right->Owner().Destroy();
    CanUse = true;
}

Routine MatchHolder::MovePair(Ref<MovedObject> left, Ref<MovedObject> right, Vector3 target) {
    // The left toy alone decides when the flight is over. Each step covers a share of the
    // remaining way, which never quite reaches the target, hence the margin of 0.1.
    while (left->DistanceTo(target) > 0.1F) {
        left->Approach(target, speed);
        right->Approach(target, speed);
        co_await MotionStep;
    }
}

} // namespace ExampleGame
