#pragma once

#include "EngineNames.h"
#include "engine/physics/Collider.h"

namespace ExampleGame {

class GameManager;
class MovedObject;

/// The pause between two steps of a toy's flight.
inline constexpr Wait MotionStep = Seconds(0.01F);

/// The platform, on an object with a trigger collider. It parks the first toy on its left slot and one of the same name
/// on its right, and then eats both. Any other toy is thrown back.
class MatchHolder final : public Component {
public:
    static void Describe(TypeBuilder<MatchHolder>& type);

    /// Parks `obj` or throws it back; does nothing while both slots are taken, or if the toy is held or parked.
    void OperateObj(MovedObject& obj);

    /// Lets go of `obj` if it is parked alone. False if it has to stay, because its partner is there too.
    bool TryTakeBack(MovedObject& obj);

    /// A toy has reached its slot.
    void ObjOnPosition();

    Ref<MovedObject> HoldedItem; ///< On the left slot.
    Ref<MovedObject> HoldedCopy; ///< On the right slot; never without the left.
    bool CanUse = true;          ///< Whether boosters work.
    float speed = 12;            ///< Of every flight, in shares of the remaining way a second.

private:
    void OnCreate() override;
    void OnEntered(Collider& other);
    void OnExited(Collider& other);

    Routine MoveToFINISH();
    Routine MovePair(Ref<MovedObject> left, Ref<MovedObject> right, Vector3 target);

    Ref<GameManager> gameManager;
    Ref<SceneObject> BouncePos;
    Ref<SceneObject> LeftPos;
    Ref<SceneObject> CenterPos;
    Ref<SceneObject> CenterDownPos;
    Ref<SceneObject> RightPos;
};

} // namespace ExampleGame
