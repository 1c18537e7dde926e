/*
 * Works out lengths, directions and overlaps, with the 2D direction borrowed from the 3D one so
 * that both share one test for zero length.
 */
#include "engine/base/Vector.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Vector2::Length() const {
    return std::sqrt(x * x + y * y);
}

Vector2 Vector2::Normalized() const {
    return Vector3::From(*this).Normalized().XY();
}

float Vector3::Length() const {
    return std::sqrt(Dot(*this, *this));
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > 1e-6F ? *this / length : Vector3();
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    // The distance is tested first, so a step cannot overshoot: with a step of 3, 0 towards 10
    // gives 3, and 8 gives 10.
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Spans 0 to 2 and 5 to 6 give a minimum of 5 and a maximum of 2; the width of -3 becomes 0.
    return {min.x, min.y, std::max(0.0F, max.x - min.x), std::max(0.0F, max.y - min.y)};
}

} // namespace Engine
