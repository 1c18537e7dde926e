/*
 * Builds, inverts and measures affine maps, which are kept as the images of the unit axes and of
 * the origin.
 */
#include "engine/graphics/Transform2D.h"

#include "engine/base/Math.h"

namespace Engine {

Transform2D Transform2D::From(Vector2 position, float degrees, Vector2 scale) {
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {Vector2{cosine, sine} * scale.x, Vector2{-sine, cosine} * scale.y, position};
}

std::optional<Transform2D> Transform2D::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Zero, subnormal, infinite and NaN determinants all fail here, before anything is divided by
    // them.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Transform2D inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant};
    // The inverse's origin is still zero here, so Apply uses its axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Rect Transform2D::Bounds(const Rect& rect) const {
    const Vector2 center = Apply(rect.Center());
    // Turned by 90 degrees, a 4 by 2 rectangle gets a size of 2 by 4.
    const Vector2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                       std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

bool Transform2D::IsUpright() const {
    constexpr float Tolerance = 1e-5F;
    return std::abs(xAxis.y) <= Tolerance * std::abs(xAxis.x) && std::abs(yAxis.x) <= Tolerance * std::abs(yAxis.y);
}

} // namespace Engine
