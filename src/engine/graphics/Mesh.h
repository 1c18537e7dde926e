#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

#include <vector>

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Pixel color;
};

/// Coloured triangles, each clockwise when seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine
