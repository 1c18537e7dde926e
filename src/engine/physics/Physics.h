#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// Bit n stands for the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
};

namespace Physics {

/// The nearest collider, trigger or not, that the ray enters within `length`.
std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers = AllLayers);

} // namespace Physics
} // namespace Engine
