#pragma once

#include "engine/base/Vector.h"

#include <cmath>

namespace QuenvarFramework::GeometryHelper {

/// The direction from `to` to `from` in degrees, from -180 to 180, plus `offset`.
inline float LookRotation2D(Engine::Vector2 from, Engine::Vector2 to, float offset) {
    constexpr float DegreesPerRadian = 57.29578F;
    return offset + std::atan2(from.y - to.y, from.x - to.x) * DegreesPerRadian;
}

} // namespace QuenvarFramework::GeometryHelper
