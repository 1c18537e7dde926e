#pragma once

#include "engine/reflection/TypeBuilder.h"

namespace Engine {

/// A value over time, through keys of [time, value] in the order of their times. It holds its first and last value
/// beyond them. Without keys it is the straight line from (0, 0) to (1, 1).
///
///     { "keys": [[0, 0], [0.7, 1.1], [1, 1]], "smooth": true }
struct Curve {
    static void Describe(TypeBuilder<Curve>& type);

    float Evaluate(float time) const;

    std::vector<Vector2> keys;
    bool smooth = false; ///< Eases out of each key and into the next.
};

/// A colour over time, in the same way. Without keys it is white.
struct Gradient {
    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        float time = 0;
        Color color;
    };

    static void Describe(TypeBuilder<Gradient>& type);

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

} // namespace Engine
