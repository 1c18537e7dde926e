#pragma once

#include "engine/scene/SceneObject.h"

namespace ExampleGame {

// The game is written in the engine's vocabulary: `Ref`, `Component`, `Routine` and the rest need no prefix here.
using namespace Engine;

} // namespace ExampleGame
