/*
 * Turns the first touch into picking, dragging and dropping a toy, and lets a booster park toys
 * without dragging. A touch that begins casts a ray to find a toy, later frames pull the held toy
 * towards the ray's hit point, and the end of the touch hands the toy back to physics and, over
 * the platform, to the match holder. The held toy is kept in MovedObject, which the platform also
 * reads in order to ignore a toy still in the hand.
 */
#include "Gameplay/GameManager.h"

#include "Gameplay/MatchHolder.h"
#include "Gameplay/MovedObject.h"
#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "Services/SuperSoundSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace ExampleGame {

namespace {

using Toy = MovedObject;

constexpr float RayLength = 100;
constexpr float PickRadius = 0.75F;
constexpr float CarryHeight = -2;
constexpr float FollowRate = 15;

/// Leaves out the pair that is being eaten, which is still among the level's objects.
std::vector<Ref<Toy>> ToysOffThePlatform(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Toy>> toys;
    for (const Ref<SceneObject>& object : objects) {
        // Toys on the platform keep this flag while they are eaten. A toy parked alone has it too,
        // so it can't be chosen as its own partner.
        if (const Ref<Toy> toy = object->GetComponent<Toy>(); !toy->IsOnPlatform)
            toys.push_back(toy);
    }
    return toys;
}

} // namespace

void GameManager::HandleTouch() {
    const std::span<const Touch> touches = Slot<Input>().Touches();
    if (touches.empty())
        return Drop();
    if (touches[0].phase == TouchPhase::Began) {
        holdedtouch = true;
        Pick();
    } else if (touches[0].phase == TouchPhase::Ended) {
        holdedtouch = false;
        Drop();
    }
    // A held toy may be unable to interact for a while, as when it flies to a slot; dragging it
    // then would work against that flight.
    if (holdedtouch && MovedObject && MovedObject->CanInteract)
        DragHeldToy();
}

std::optional<RaycastHit> GameManager::CastPointerRay() const {
    return Physics::Raycast(MainCamera->ScreenPointToRay(Slot<Input>().PointerPosition()), RayLength, InteractLayers);
}

void GameManager::DragHeldToy() {
    const std::optional<RaycastHit> hit = CastPointerRay();
    if (!hit)
        return;
    const Vector3 centre = DragSurface->Position();
    const float x = std::clamp(hit->point.x, centre.x - DragReach.x, centre.x + DragReach.x);
    // The sheet lies flat, so the second component of DragReach limits z. With a centre of 0 and a
    // reach of 4, a hit at z = 6 is pulled back to 4.
    const float z = std::clamp(hit->point.z, centre.z - DragReach.y, centre.z + DragReach.y);
    MovedObject->IRotate();
    if (MovedObject->DistanceTo({x, CarryHeight + 1, z}) > 0.2F)
        MovedObject->Approach({x, CarryHeight, z}, FollowRate);
}

void GameManager::Pick() {
    Drop(); // The end of the previous touch goes unseen if the level stands still at that moment.
    const std::optional<RaycastHit> hit = CastPointerRay();
    if (!hit)
        return;
    if (hit->collider->Owner().Tag() == ToyTag)
        return TryPickObj(hit->collider->Owner());
    // The ray hit something other than a toy, so the first toy in spawn order within 0.75 of the
    // hit point is taken, which need not be the nearest.
    const auto nearby = std::ranges::find_if(SpawnedObjects, [&](const Ref<SceneObject>& object) {
        return Distance(object->Position(), hit->point) < PickRadius;
    });
    if (nearby != SpawnedObjects.end())
        TryPickObj(**nearby);
}

void GameManager::TryPickObj(SceneObject& target) {
    const Ref<Toy> toy = target.GetComponent<Toy>();
    // TryTakeBack comes last because it has an effect: it empties the slot of a toy that was
    // parked alone, which must not happen if the toy can't be picked up anyway.
    if (!toy->CanInteract || !matchHolder->TryTakeBack(*toy))
        return;
    MovedObject = toy;
    toy->Lift();
    DragSurface->SetActive(true);
    SuperSoundSystem::Instance()->PlaySound_IPickup();
}

void GameManager::Drop() {
    // The field is cleared before ImDropped, since the platform turns away a toy that is still
    // recorded as held.
    const Ref<Toy> toy = std::exchange(MovedObject, nullptr);
    if (!toy)
        return;
    DragSurface->SetActive(false);
    // Release has to come first: ImDropped may park the toy and make its body kinematic, which
    // Release would undo.
    toy->Release();
    toy->ImDropped();
}

void GameManager::Booster() {
    if (SpawnedObjects.empty() || !matchHolder->CanUse)
        return;
    if (PublicStates::Instance()->Boosters() <= 0)
        return GameScreen::Instance()->OpenWindow(GameScreen::BuyBooster);
    std::vector<Ref<Toy>> toys = ToysOffThePlatform(SpawnedObjects);
    if (matchHolder->HoldedCopy || toys.empty())
        return;

    // The booster is paid for after the last early return, so a press that can't park anything
    // costs nothing.
    PublicStates::Instance()->AddBooster(-1);
    const Ref<Toy> parked = matchHolder->HoldedItem;
    const Ref<Toy> sample = parked ? parked : toys[Random::Range(0, static_cast<int>(toys.size()))];
    std::erase_if(toys, [&](const Ref<Toy>& toy) { return toy->Owner().Name() != sample->Owner().Name(); });
    // Names come in even numbers, so a parked toy leaves at least one partner, and a free sample
    // has at least one twin. With four of a name and none parked, two of the four are kept.
    toys.resize(parked ? 1 : 2);
    // The partner may be in the player's hand, where the platform would ignore it, so it is let go
    // first.
    if (parked && toys[0] == MovedObject)
        Drop();
    for (const Ref<Toy>& toy : toys) {
        toy->InTrigger = true;
        toy->SetTrigger(true);
        matchHolder->OperateObj(*toy);
    }
}

} // namespace ExampleGame
