/*
 * Holds a ray and an axis-aligned box as plain values built on Vector3.
 */
#pragma once

#include "engine/base/Vector.h"

#include <algorithm>

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1}; ///< Of length 1.

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

/// A box whose edges run along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }

    // The box only grows, so its starting corners count as included: from 0 to 2, adding 5 gives 0
    // to 5 and adding 1 changes nothing.
    constexpr void Include(Vector3 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    }
};

} // namespace Engine
