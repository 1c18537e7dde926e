/*
 * Merges a list of primitives into one mesh, with a bounding box and a few ellipsoids that stand
 * for its bulk. `Build` tessellates and colours a part once, in the part's own space, then appends
 * it for each placement that its copies and mirroring ask for.
 */
#include "engine/graphics/Model.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

constexpr std::size_t MostBlobs = 8;

Bounds BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty())
        return {};
    // Starts at a real vertex, as an empty box at the origin would wrongly take the origin in.
    Bounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const MeshVertex& vertex : mesh.vertices)
        bounds.Include(vertex.position);
    return bounds;
}

/// Where one copy of a part goes.
struct Placement {
    Vector3 origin;
    Quaternion rotation;
    Vector3 flip;

    // The flip comes after the rotation, so it mirrors across the model's plane x = 0, not the
    // part's own.
    Vector3 Direction(Vector3 local) const { return rotation * local * flip; }
    Vector3 Point(Vector3 local) const { return (origin + rotation * local) * flip; }
};

std::vector<Placement> PlacementsOf(const Primitive& part) {
    std::vector<Placement> placements;
    for (int i = 0; i < part.copies; ++i) {
        // Turns the part about the model's y axis, position included: three copies stand at 0, 120
        // and 240 degrees.
        const auto turn =
            Quaternion::AngleAxis(360 * static_cast<float>(i) / static_cast<float>(part.copies), {0, 1, 0});
        placements.push_back({turn * part.position, turn * part.rotation, Vector3::One()});
        if (part.mirror)
            placements.push_back({turn * part.position, turn * part.rotation, {-1, 1, 1}});
    }
    return placements;
}

void Append(Mesh& whole, const Mesh& piece, const Placement& placement) {
    // A piece counts its indices from 0. Behind 24 existing vertices, its index 0 becomes 24.
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (const MeshVertex& vertex : piece.vertices)
        whole.vertices.push_back({placement.Point(vertex.position), placement.Direction(vertex.normal), vertex.color});
    for (const std::uint32_t index : piece.indices)
        whole.indices.push_back(first + index);
    if (placement.flip.x < 0) // A mirror turns the triangles inside out.
        std::reverse(whole.indices.end() - std::ssize(piece.indices), whole.indices.end());
}

float LargestSection(const Blob& blob) {
    const auto& [x, y, z] = blob.axes;
    // The area of an ellipse is pi times this product; pi is left out because only the order
    // counts.
    return std::max({Cross(x, y).Length(), Cross(y, z).Length(), Cross(z, x).Length()});
}

} // namespace

Model::Model(std::vector<Primitive> parts) : parts_(std::move(parts)) {
    Build();
}

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("parts", &Model::parts_).AfterRead<&Model::Build>();
}

void Model::Build() {
    Mesh whole;
    std::vector<Blob> blobs;
    for (const Primitive& part : parts_) {
        Mesh piece = part.Tessellate();
        const Bounds own = BoundsOf(piece);
        for (MeshVertex& vertex : piece.vertices) {
            // Measured before placement, so the gradient follows the part's own y axis, however
            // the part is turned.
            const float height = InverseLerp(own.min.y, own.max.y, vertex.position.y);
            vertex.color = Pixel::From(Lerp(part.color, part.topColor.value_or(part.color), height).WithAlpha(1));
        }
        const Vector3 half = own.Size() / 2;
        for (const Placement& at : PlacementsOf(part)) {
            Append(whole, piece, at);
            blobs.push_back(
                {at.Point(own.Center()),
                 {at.Direction({half.x, 0, 0}), at.Direction({0, half.y, 0}), at.Direction({0, 0, half.z})}});
        }
    }
    // A stable sort keeps equal blobs in the order of the parts, so the cut below picks the same
    // ones each time.
    std::ranges::stable_sort(blobs, std::greater(), LargestSection);
    blobs.resize(std::min(blobs.size(), MostBlobs));

    // Nothing is stored until here, so if a part throws, the earlier mesh, bounds and blobs
    // remain.
    blobs_ = std::move(blobs);
    bounds_ = BoundsOf(whole);
    mesh_ = std::make_shared<const Mesh>(std::move(whole));
}

} // namespace Engine
