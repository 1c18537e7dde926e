#pragma once

#include "engine/base/Time.h"

#include <algorithm>

namespace ExampleGame {

/// The frame time for an animation that scales in steps and keeps whatever its last step overshoots. A stall counts as
/// a slow frame; in full it could leave a window larger than the screen.
inline float ScalingDelta() {
    return std::min(Engine::Time::Delta(), 0.04F);
}

} // namespace ExampleGame
