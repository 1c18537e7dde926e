#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Texture.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// How a mesh's surface takes the light. Meshes are opaque, so alpha counts for nothing.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Multiplies the mesh's own colours.
    Color color;

    /// Multiplies them too. It is laid over the model from above: across its bounds, with the upper edge at the far z.
    /// It is read without mipmaps, so it should be about as large as it is seen.
    std::shared_ptr<Texture> texture;

    /// The strength of the highlight, from 0 to 1.
    float gloss = 0.5F;
};

} // namespace Engine
