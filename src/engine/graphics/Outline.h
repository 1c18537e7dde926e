#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <span>
#include <vector>

// Lines in a plane, from which solids are swept. They run counter-clockwise, so the outside is on their right.
namespace Engine::Outline {

struct Point {
    Vector2 position;
    Vector2 normal;
};

/// A piece of an ellipse, from its first end to its second. Angles are in degrees.
void AddArc(std::vector<Point>& line, Vector2 center, Vector2 radii, float from, float to, int steps);

/// Gives a gentle corner one normal, and a sharp one a point for each side.
std::vector<Point> WithNormals(std::span<const Vector2> corners, bool closed);

/// Positive for a closed line that runs counter-clockwise.
float Area(std::span<const Vector2> corners);

/// Fills a closed line that does not cross itself with triangles, as indices into it.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Point> line);

} // namespace Engine::Outline
