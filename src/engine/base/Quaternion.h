#pragma once

#include "engine/base/Vector.h"

namespace Engine {

/// A rotation. Angles are in degrees; a positive turn about z is counter-clockwise on the screen.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Turns about z, then about x, then about y.
    static Quaternion Euler(Vector3 degrees);

    /// The inverse of `Euler`, each angle from 0 to 360.
    Vector3 EulerAngles() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// `other` first, then this.
    Quaternion operator*(const Quaternion& other) const;

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr bool operator==(const Quaternion&) const = default;
};

/// The smallest turn from `a` to `b`.
float Angle(const Quaternion& a, const Quaternion& b);

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

} // namespace Engine
