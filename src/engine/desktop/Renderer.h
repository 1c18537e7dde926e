#pragma once

#include "engine/desktop/OverlayPass.h"

namespace Engine {

/// Draws the running engine's picture, pass by pass, at the size of `Screen`. It needs a current OpenGL ES 3 context
/// for all of its life.
class Renderer {
public:
    enum class Target { Window, Memory };

    /// Both targets have a depth buffer.
    void Draw(Target target);

    /// What was drawn last, as long as the window has not shown it.
    Bitmap ReadPixels() const;

private:
    Gl::RenderTarget memory_;
    TextureCache textures_;
    OverlayPass overlay_;
    DrawList overlayList_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
