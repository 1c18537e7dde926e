/*
 * Builds, combines and compares rotations, with GLM doing the product and the interpolation. The
 * code expects quaternions of length 1, because Inverse only flips the signs of x, y and z.
 */
#include "engine/base/Quaternion.h"

#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::quat ToGlm(const Quaternion& q) {
    // GLM's constructor takes w first.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * RadiansPerDegree / 2;
    const Vector3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3{1, 0, 0};
    const Vector3 up = *this * Vector3{0, 1, 0};
    const Vector3 forward = *this * Vector3{0, 0, 1};
    // The cosine of the turn about x, never negative, so that angle comes back within 90 degrees
    // of level: Euler of (100, 0, 0) reads back as (80, 180, 180).
    const float level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, the turns about y and z are one and the same; y takes all of it.
    const bool locked = level < 1e-4F;
    const auto degrees = [](float sine, float cosine) {
        const float angle = Repeat(std::atan2(sine, cosine) / RadiansPerDegree, 360);
        // Repeat can return 360 itself, when a tiny negative angle is rounded up.
        return angle < 360 ? angle : 0;
    };
    return {degrees(-forward.y, level), locked ? degrees(-right.z, right.x) : degrees(forward.x, forward.z),
            locked ? 0 : degrees(right.y, up.y)};
}

Quaternion Quaternion::operator*(const Quaternion& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) / RadiansPerDegree;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning the target itself ends the motion exactly and avoids dividing by a zero angle.
    // With 90 degrees to go and a step of 30, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine
