#pragma once

#include "engine/base/Asset.h"
#include "engine/graphics/Primitive.h"

namespace Engine {

/// An ellipsoid, as its centre and its three half axes.
struct Blob {
    Vector3 center;
    std::array<Vector3, 3> axes;
};

/// Coloured primitives, merged into one mesh. Everything that shows the model shares that mesh.
///
///     { "$type": "Model", "parts": [{ "shape": "Sphere", "color": "#F4475A", "size": [1, 0.9, 1] }] }
class Model : public Asset {
public:
    /// Throws if a part makes no solid.
    explicit Model(std::vector<Primitive> parts = {});

    static void Describe(TypeBuilder<Model>& type);

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    const Bounds& GetBounds() const { return bounds_; }

    /// Its larger parts, roughly: what casts its shadow.
    const std::vector<Blob>& Blobs() const { return blobs_; }

private:
    void Build();

    std::vector<Primitive> parts_;
    std::shared_ptr<const Mesh> mesh_;
    Bounds bounds_;
    std::vector<Blob> blobs_;
};

} // namespace Engine
