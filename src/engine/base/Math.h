#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979F;
inline constexpr float RadiansPerDegree = Pi / 180;

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// From `a` at 0 to `b` at 1, and beyond.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// `value` wrapped into the range from 0 to `length`.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

/// Drops the fraction. What does not fit gives the nearest value that does, and not-a-number gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return std::isnan(value) ? 0 : static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, T b) {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return difference;
}

} // namespace Engine
