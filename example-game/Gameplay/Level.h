#pragma once

#include "EngineNames.h"
#include "engine/base/Asset.h"

namespace ExampleGame {

/// The asset "Levels/Level_N".
struct Level : Asset {
    static void Describe(TypeBuilder<Level>& type);

    int ObjectsCount = 0; ///< Pairs of toys, beside the currency.
    int TimeInSeconds = 60;
};

/// An asset in "Levels/Pools": toys that levels draw from, once the player has come far enough.
struct RandomPool : Asset {
    static void Describe(TypeBuilder<RandomPool>& type);

    std::vector<Ref<SceneObject>> PoolObjects;
    int StartOnLevel = 1;
};

} // namespace ExampleGame
