#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// What the windows need of the level that is being played.
class IRunningLevel {
public:
    virtual ~IRunningLevel() = default;

    /// The level on the object "GameManager"; empty outside the game scene.
    static Ref<IRunningLevel> Find() {
        const Ref<SceneObject> object = SceneObject::FindByName("GameManager");
        return object ? object->GetComponent<IRunningLevel>() : nullptr;
    }

    /// The stars earned in this level. Setting them also shows them.
    virtual int Stars() const = 0;
    virtual void SetStars(int stars) = 0;

    /// Whether the level has been continued once already.
    virtual bool UseDoubleChance() const = 0;

    /// Lets a lost level go on with its full time, and uses up the double chance.
    virtual void Continue() = 0;
};

} // namespace ExampleGame
