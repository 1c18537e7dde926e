#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

/// A coloured, placed solid: one part of a `Model`. The round ones stand along y.
struct Primitive {
    enum class Shape { Box, Sphere, Cylinder, Cone, Capsule, Torus, Lathe, Prism };

    static void Describe(TypeBuilder<Primitive>& type);

    /// Its surface about its own origin, with no colours yet. Throws if the fields make no solid.
    Mesh Tessellate() const;

    Shape shape = Shape::Box;
    Color color;
    /// Fades to this from the bottom to the top.
    std::optional<Color> topColor;

    /// Full extents. The y of a `Torus` is the thickness of its ring. What has `points` is scaled by this instead.
    Vector3 size = Vector3::One();
    Vector3 position;
    Quaternion rotation;

    /// A `Lathe` turns these [radius, y] about the y axis, from the bottom up. A `Prism` is one unit high, and has
    /// these [x, z] for its outline. Gentle corners are shaded smoothly.
    std::vector<Vector2> points;

    /// The radius of the edges of a `Box`, `Cylinder` or `Prism`.
    float rounding = 0;

    /// How many degrees a round shape covers, from x towards z.
    float arc = 360;

    /// The number of sides of a round shape; with 0, as few as look round at its size.
    int sides = 0;

    /// Repeats it evenly about the model's y axis; and mirrors it from x to -x.
    int copies = 1;
    bool mirror = false;
};

void Describe(EnumBuilder<Primitive::Shape>& type);

} // namespace Engine
