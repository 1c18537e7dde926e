/*
 * Turns the description of a simple solid into a mesh, in the part's own space. Boxes and prisms
 * go through `Extrude`, which carries a ground plan upwards; the other shapes go through `Turn`,
 * which carries a profile around the y axis. Both rely on `Sweep` for the skin and on `AddCaps`
 * for flat ends. Winding is settled triangle by triangle from the normals, so correct normals are
 * what the rest depends on. Placement, copies, mirroring and colour are not applied here.
 */
#include "engine/graphics/Primitive.h"

#include "engine/base/Math.h"
#include "engine/graphics/Outline.h"

namespace Engine {
namespace {

using Line = std::vector<Outline::Point>;
using Shape = Primitive::Shape;

/// How many straight pieces keep a circle within about half a pixel of round, at the size at which toys are seen.
int SidesFor(float diameter) {
    // The error of a circle drawn with n sides grows with diameter / n², hence the root. A
    // diameter of 1 gives 16 sides, 4 gives 31, and 0.1 is raised to 6.
    return std::clamp(Truncate(std::ceil(15.5F * std::sqrt(diameter))), 6, 64);
}

int StepsFor(float diameter, float degrees) {
    // Rounds to the nearest whole step: 90 degrees at a diameter of 1 give 4 of the 16 sides.
    return std::max(1, Truncate(static_cast<float>(SidesFor(diameter)) * degrees / 360 + 0.5F));
}

/// Winds the triangle to agree with its normals, and leaves out one that has no area.
void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const std::vector<MeshVertex>& v = mesh.vertices;
    const Vector3 face = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Such triangles are expected: at the poles, where a row shrinks to a point, and between the
    // doubled points of sharp corners.
    if (face.Length() < 1e-6F)
        return;
    // Compares with the sum of the three normals, as a single one may lean away at a rounded edge.
    if (Dot(face, v[a].normal + v[b].normal + v[c].normal) < 0)
        std::swap(b, c);
    for (const std::size_t index : {a, b, c})
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

/// Carries each point of `line` through each of `path`, and joins the neighbours.
template <class Place>
Mesh Sweep(const Line& line, const Line& path, Place place) {
    Mesh mesh;
    for (const Outline::Point& station : path) {
        for (const Outline::Point& point : line)
            mesh.vertices.push_back(place(point, station));
    }
    // Vertices lie row by row, one row for each station, so `i - row` is the same point at the
    // station before.
    const std::size_t row = line.size();
    for (std::size_t i = row; i < mesh.vertices.size(); ++i) {
        // The first point of a row has no left neighbour; `i - 1` would be the end of the row
        // before. With rows of 3, vertex 4 adds 0 1 4 and 0 4 3.
        if (i % row != 0) {
            AddTriangle(mesh, i - row - 1, i - row, i);
            AddTriangle(mesh, i - row - 1, i, i - 1);
        }
    }
    return mesh;
}

/// Closes both ends of a sweep of `line` with flat faces.
void AddCaps(Mesh& mesh, const Line& line, Vector3 firstNormal, Vector3 lastNormal) {
    const auto triangles = Outline::Triangulate(line);
    // Must be worked out before the loop adds vertices, and the mesh must hold nothing but the
    // sweep, whose last row is then at the end.
    const std::size_t lastRow = mesh.vertices.size() - line.size();
    for (const auto& [row, normal] : {std::pair(std::size_t{0}, firstNormal), std::pair(lastRow, lastNormal)}) {
        const std::size_t first = mesh.vertices.size();
        // The rim is copied because a vertex has one normal, and the cap's differs from that of
        // the skin.
        for (std::size_t i = 0; i < line.size(); ++i)
            mesh.vertices.push_back({mesh.vertices[row + i].position, normal, {}});
        for (const auto& [a, b, c] : triangles)
            AddTriangle(mesh, first + a, first + b, first + c);
    }
}

/// The right half of a rectangle with round corners, from the bottom up.
Line RoundedSide(float right, float height, float radius) {
    // The height at which the straight side meets the round corner.
    const float top = height / 2 - radius;
    if (radius <= 0)
        return {{{right, -top}, {1, 0}}, {{right, top}, {1, 0}}};
    Line line;
    // A quarter has at least 2 steps, since a circle has at least 6 sides. So a small corner,
    // which gives up one, still keeps 1.
    const int steps = StepsFor(2 * radius, 90) - (radius < 0.09F ? 1 : 0);
    Outline::AddArc(line, {right - radius, -top}, {radius, radius}, -90, 0, steps);
    // The first arc ends and this one starts with the normal (1, 0), so the stretch between them
    // is flat and needs no points of its own.
    Outline::AddArc(line, {right - radius, top}, {radius, radius}, 0, 90, steps);
    return line;
}

// The line runs from the bottom up, with x as the distance from the axis; only the torus is a full
// ring beside it.
Line ProfileOf(const Primitive& part) {
    const float radius = part.size.x / 2;
    const float top = part.size.y / 2;
    Line line;
    switch (part.shape) {
    case Shape::Sphere:
        // At least four steps, so that small spheres stay round from pole to pole.
        Outline::AddArc(line, {}, {radius, top}, -90, 90, std::max(4, StepsFor(std::min(radius, top) * 2, 180)));
        return line;
    // `size.x` is the outer diameter and `size.y` the thickness: with 1 and 0.2, the tube has a
    // radius of 0.1 and its centre lies 0.4 from the axis.
    case Shape::Torus: Outline::AddArc(line, {radius - top, 0}, {top, top}, 0, 360, SidesFor(part.size.y)); return line;
    case Shape::Cone: return Outline::WithNormals(std::array<Vector2, 3>{{{0, -top}, {radius, -top}, {0, top}}}, false);
    case Shape::Lathe: {
        std::vector<Vector2> corners = part.points;
        for (Vector2& corner : corners)
            corner = corner * part.size.XY();
        line = Outline::WithNormals(corners, false);
        // A flat end on the axis is a dome, not a tip.
        for (Outline::Point* end : {&line.front(), &line.back()}) {
            // An end has just its one side's normal, slightly tilted. Left so, the normals around
            // the pole would fan out and shade it as a point.
            if (end->position.x == 0 && std::abs(end->normal.y) > 0.85F)
                end->normal = {0, std::copysign(1.0F, end->normal.y)};
        }
        return line;
    }
    default:
        // Limits the rounding to what fits into the radius and half the height.
        const float rounding = std::min({part.shape == Shape::Capsule ? radius : part.rounding, radius, top});
        line = RoundedSide(radius, part.size.y, rounding);
        // Without rounding, the rims are doubled with normals down and up, so that the flat ends
        // and the side meet in a hard edge.
        if (rounding <= 0) {
            line.insert(line.begin(), Outline::Point{{radius, -top}, {0, -1}});
            line.push_back({{radius, top}, {0, 1}});
        }
        // Extends the line to the axis at both ends, which closes the solid.
        line.insert(line.begin(), Outline::Point{{0, -top}, {0, -1}});
        line.push_back({{0, top}, {0, 1}});
        return line;
    }
}

Mesh Turn(const Primitive& part) {
    const Line profile = ProfileOf(part);
    // The circle is stretched along z by this ratio, which makes the cross-section an ellipse.
    const float depth = part.size.z / part.size.x;
    // The widest point decides the number of sides, as that is where corners would show most.
    const float radius = std::ranges::max(profile, {}, [](const auto& point) { return point.position.x; }).position.x;
    Line circle;
    Outline::AddArc(circle, {}, {1, 1}, 0, part.arc,
                    part.sides > 0 ? part.sides : StepsFor(2 * radius * std::max(depth, 1.0F), part.arc));

    Mesh mesh = Sweep(profile, circle, [&](const Outline::Point& point, const Outline::Point& station) {
        // Where positions are multiplied by `depth`, normals are divided by it, or they would no
        // longer stand upright on the stretched surface.
        const auto [p, n] = point;
        const Vector2 out = station.position;
        return MeshVertex{
            {p.x * out.x, p.y, p.x * out.y * depth}, Vector3{n.x * out.x, n.y, n.x * out.y / depth}.Normalized(), {}};
    });
    // A full turn ends where it began and needs no caps. Otherwise the first cut faces -z, and the
    // last faces onwards along the turn: after 90 degrees `end` is (0, 1), which gives (-1, 0, 0).
    if (const Vector2 end = circle.back().position; part.arc < 360)
        AddCaps(mesh, profile, {0, 0, -1}, Vector3{-end.y * depth, 0, end.x}.Normalized());
    return mesh;
}

Line OutlineOf(const Primitive& part, float rounding) {
    if (part.shape == Shape::Box && rounding > 0) {
        Line line = RoundedSide(part.size.x / 2, part.size.z, rounding);
        // The left side is the right one turned by 180 degrees, which keeps the line
        // counter-clockwise. The loop reads a copy, as adding to `line` may move its points.
        for (const Outline::Point& point : Line(line))
            line.push_back({-point.position, -point.normal});
        return line;
    }
    std::vector<Vector2> corners = part.points;
    if (part.shape == Shape::Box)
        corners = {{0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}, {-0.5F, -0.5F}};
    for (Vector2& corner : corners)
        corner = corner * Vector2{part.size.x, part.size.z};
    // A prism's points may be given in either direction, but the normals point outwards only for a
    // counter-clockwise line.
    if (Outline::Area(corners) < 0)
        std::ranges::reverse(corners);
    return Outline::WithNormals(corners, true);
}

Mesh Extrude(const Primitive& part) {
    const float rounding = std::min({part.rounding, part.size.x / 2, part.size.y / 2, part.size.z / 2});
    Line outline = OutlineOf(part, rounding);
    // Repeats the first point so that `Sweep` joins the last side to the first. `Triangulate`
    // drops the repetition.
    outline.push_back(outline.front());

    // Both sides of a sharp corner must move in to the same place, or the rounded edge would open there.
    const auto outward = [&](const Outline::Point& point) {
        const auto twin = std::ranges::find_if(outline, [&](const Outline::Point& other) {
            return other.position == point.position && other.normal != point.normal;
        });
        const Vector2 sum = point.normal + (twin != outline.end() ? twin->normal : point.normal);
        // The move must grow with the bend to keep both sides at the same distance: at a right
        // angle the sum is (1, 1), and the result is (1, 1) too, not (0.71, 0.71). The lower limit
        // of 1 caps the move at twice the distance.
        return sum.Normalized() * (2 / std::max(sum.Length(), 1.0F));
    };
    const auto place = [&](const Outline::Point& point, const Outline::Point& station) {
        // The side is built around x = 0, so its x runs from -`rounding` at the ends to 0 in the
        // middle: the outline shrinks towards the bottom and top and keeps its full size between.
        const Vector2 p = point.position + outward(point) * station.position.x;
        const Vector2 n = point.normal * station.normal.x;
        return MeshVertex{{p.x, station.position.y, p.y}, {n.x, station.normal.y, n.y}, {}};
    };
    Mesh mesh = Sweep(outline, RoundedSide(0, part.size.y, rounding), place);
    AddCaps(mesh, outline, {0, -1, 0}, {0, 1, 0});
    return mesh;
}

} // namespace

void Describe(EnumBuilder<Shape>& type) {
    type.Values({"Box", "Sphere", "Cylinder", "Cone", "Capsule", "Torus", "Lathe", "Prism"});
}

void Primitive::Describe(TypeBuilder<Primitive>& type) {
    type.Field("shape", &Primitive::shape)
        .Field("color", &Primitive::color)
        .Field("topColor", &Primitive::topColor)
        .Field("size", &Primitive::size)
        .Field("position", &Primitive::position)
        .Field("rotation", &Primitive::rotation)
        .Field("points", &Primitive::points)
        .Field("rounding", &Primitive::rounding)
        .Field("arc", &Primitive::arc)
        .Field("sides", &Primitive::sides)
        .Field("copies", &Primitive::copies)
        .Field("mirror", &Primitive::mirror);
}

Mesh Primitive::Tessellate() const {
    // `Turn` divides by `size.x` and by the depth that follows from `size.z`, so zero must not get
    // through.
    if (std::min({size.x, size.y, size.z, arc}) <= 0 || rounding < 0)
        throw JsonError("a part needs a positive size and arc, and no negative rounding");
    if ((shape == Shape::Lathe && points.size() < 2) || (shape == Shape::Prism && points.size() < 3))
        throw JsonError("a lathe needs two points, and a prism three");
    Mesh mesh = shape == Shape::Box || shape == Shape::Prism ? Extrude(*this) : Turn(*this);
    // Happens when `AddTriangle` has dropped everything, as for a lathe whose points all lie on
    // the axis.
    if (mesh.indices.empty())
        throw JsonError("a part has no surface");
    return mesh;
}

} // namespace Engine
