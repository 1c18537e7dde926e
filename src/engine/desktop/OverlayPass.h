#pragma once

#include "engine/desktop/TextureCache.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

/// Blends a draw list over whatever the bound framebuffer holds. It sets all the state that it needs.
class OverlayPass {
public:
    OverlayPass();

    void Draw(const DrawList& list, Vector2 screenSize, TextureCache& textures);

private:
    Gl::Program program_;
    Gl::VertexArray layout_;
    Gl::Buffer vertices_;
    Gl::Buffer indices_;
    GLint screenSize_ = program_.Uniform("screenSize");
};

} // namespace Engine
