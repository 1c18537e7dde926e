#pragma once

#include "engine/base/Vector.h"

#include <optional>

namespace Engine {

/// Maps one plane onto another: where the unit axes and the origin land.
struct Transform2D {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform2D From(Vector2 position, float degrees = 0, Vector2 scale = {1, 1});

    constexpr Vector2 Apply(Vector2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }

    /// `inner` first, then this.
    constexpr Transform2D operator*(const Transform2D& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
    constexpr bool operator==(const Transform2D&) const = default;

    /// Nothing if the plane is squashed flat.
    std::optional<Transform2D> Inverse() const;

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    /// Whether x stays horizontal and y vertical.
    bool IsUpright() const;
};

} // namespace Engine
