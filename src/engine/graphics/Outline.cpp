/*
 * Builds and measures the flat lines from which solids are swept, and fills them with triangles.
 * Its functions share one convention: a line runs counter-clockwise and its normals point to the
 * right of its course. Triangles come back as indices into the given line, so they fit any set of
 * vertices made from it in the same order.
 */
#include "engine/graphics/Outline.h"

#include "engine/base/Math.h"

namespace Engine::Outline {
namespace {

/// Twice the area of the triangle; negative if it runs clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vector2 NormalOf(Vector2 from, Vector2 to) {
    // A quarter turn clockwise: a line going up, (0, 1), has the normal (1, 0).
    return Vector2{to.y - from.y, from.x - to.x}.Normalized();
}

} // namespace

void AddArc(std::vector<Point>& line, Vector2 center, Vector2 radii, float from, float to, int steps) {
    // Includes both ends, so it adds `steps` + 1 points. `steps` must be at least 1, as it
    // divides.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * RadiansPerDegree;
        const Vector2 unit{std::cos(angle), std::sin(angle)};
        // An ellipse's normal is (cos / x radius, sin / y radius). Swapping the radii gives the
        // same direction without a division.
        line.push_back({center + unit * radii, (unit * Vector2{radii.y, radii.x}).Normalized()});
    }
}

std::vector<Point> WithNormals(std::span<const Vector2> corners, bool closed) {
    constexpr float GentleBend = 0.9F; // Between two unit normals, about 54 degrees.
    const std::size_t count = corners.size();
    std::vector<Point> line;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from wrapping below zero at the first
        // corner.
        Vector2 before = NormalOf(corners[(i + count - 1) % count], corners[i]);
        Vector2 after = NormalOf(corners[i], corners[(i + 1) % count]);
        // An end of an open line has one real side. The other would be the line from the last
        // corner back to the first.
        if (!closed && i == 0)
            before = after;
        if (!closed && i + 1 == count)
            after = before;
        if ((after - before).Length() < GentleBend)
            line.push_back({corners[i], (before + after).Normalized()});
        else
            line.insert(line.end(), {{corners[i], before}, {corners[i], after}});
    }
    return line;
}

float Area(std::span<const Vector2> corners) {
    float twice = 0;
    // A fan of signed triangles from the first corner; what it covers outside a hollow is
    // subtracted again.
    for (std::size_t i = 2; i < corners.size(); ++i)
        twice += Turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Point> line) {
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Sharp corners hold two points in one place. One is dropped, as an edge without length
        // has no direction to test.
        if ((line[i].position - line[(i + 1) % line.size()].position).Length() > 1e-5F)
            left.push_back(i);
    }

    // Cuts off corners that hold no other point, until a whole round finds none.
    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vector2 a = line[ear[0]].position;
        const Vector2 b = line[ear[1]].position;
        const Vector2 c = line[ear[2]].position;
        const auto isInside = [&](std::size_t index) {
            const Vector2 p = line[index].position;
            return std::ranges::count(ear, index) == 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // Skips a corner that bends inwards, and one whose triangle holds or touches another
        // point.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        // `at` then moves on past the next corner, which spreads the cuts around the line instead
        // of making a fan of slivers.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

} // namespace Engine::Outline
