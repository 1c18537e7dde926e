/*
 * Evaluates curves and gradients through one shared interpolation, after each has dealt with an
 * empty key list itself.
 */
#include "engine/scene/Curve.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

// Needs at least one key, and keys in ascending time.
template <class Key, class Result>
Result Interpolate(const std::vector<Key>& keys, float Key::*time, Result Key::*value, float at, bool smooth) {
    // Strictly later, so that the pair chosen below never has equal times; of several keys at one
    // time, the last counts from that time on.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.*time > at; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.end() ? keys.back() : keys.front()).*value;
    const Key& previous = next[-1];
    const float t = InverseLerp(previous.*time, (*next).*time, at);
    // From value 0 at time 0 to 10 at time 1, time 0.25 gives 2.5; smoothed, t becomes 0.0625 *
    // 2.5 = 0.15625 and the result 1.5625.
    return Lerp(previous.*value, (*next).*value, smooth ? t * t * (3 - 2 * t) : t);
}

} // namespace

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Field("keys", &Curve::keys).Field("smooth", &Curve::smooth);
}

float Curve::Evaluate(float time) const {
    return keys.empty() ? Clamp01(time) : Interpolate(keys, &Vector2::x, &Vector2::y, time, smooth);
}

void Gradient::Key::Describe(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time).Field("color", &Key::color);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("keys", &Gradient::keys);
}

Color Gradient::Evaluate(float time) const {
    return keys.empty() ? Color() : Interpolate(keys, &Key::time, &Key::color, time, false);
}

} // namespace Engine
