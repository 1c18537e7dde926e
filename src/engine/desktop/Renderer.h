#pragma once

#include "engine/desktop/MeshPass.h"
#include "engine/desktop/OverlayPass.h"

namespace Engine {

/// Draws the running engine's picture, pass by pass, at the size of `Screen`. It needs a current OpenGL ES 3 context
/// for all of its life.
class Renderer {
public:
    enum class Target { Window, Memory };

    /// Whether meshes are multisampled.
    enum class Edges { Plain, Smooth };

    /// Smooth, except on a software driver, where that more than doubles the time of a frame.
    static Edges AffordableEdges();

    /// Both targets have a depth buffer.
    void Draw(Target target, Edges edges);

    /// What was drawn last, as long as the window has not shown it.
    Bitmap ReadPixels() const;

private:
    void Begin(Target target, bool smooth, Color background);

    Gl::RenderTarget memory_;
    Gl::RenderTarget smooth_{4};
    TextureCache textures_;
    MeshPass meshes_;
    OverlayPass overlay_;
    DrawList overlayList_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
