/*
 * Composes a frame in a fixed order: the overlay list is gathered, the target is bound and
 * cleared, the camera's meshes are drawn, smoothed edges are resolved, and the overlay goes on
 * top. The sizes stored on the way are what ReadPixels uses, so it belongs after a Draw, while
 * that target is still bound.
 */
#include "engine/desktop/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Screen.h"

namespace Engine {

// Needs a current context, as it asks the driver for its name. Software rasterisers get plain
// edges, since they pay for extra samples on the processor.
Renderer::Edges Renderer::AffordableEdges() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    return isSoftware ? Edges::Plain : Edges::Smooth;
}

void Renderer::Draw(Target target, Edges edges) {
    Screen& screen = Slot<Screen>();
    const Ref<Camera> camera = Camera::Main();
    overlayList_.Clear(screen.Size());
    // Particles enter the list first, so what the listeners add lies over them.
    if (camera)
        ParticleSystem::DrawAll(overlayList_, *camera);
    RunLogged([&] { screen.drawing.Raise(overlayList_); });
    textures_.Sweep();
    meshes_.Sweep();

    width_ = Truncate(screen.Size().x);
    height_ = Truncate(screen.Size().y);
    // Without a camera there are no meshes to smooth, so the multisampled target is skipped.
    const bool smooth = camera && edges == Edges::Smooth;
    Begin(target, smooth, camera ? camera->Background() : screen.background);
    if (camera)
        meshes_.Draw(*camera, screen.Size(), textures_);
    if (smooth) {
        // A multisampled target cannot go straight to the window, so it is averaged into memory
        // first. The last copy leaves the requested target bound for the overlay.
        smooth_.CopyTo(&memory_);
        if (target == Target::Window)
            memory_.CopyTo(nullptr);
    }
    overlay_.Draw(overlayList_, screen.Size(), textures_);
}

void Renderer::Begin(Target target, bool smooth, Color background) {
    if (smooth)
        smooth_.Bind(width_, height_);
    else if (target == Target::Memory)
        memory_.Bind(width_, height_);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
    // OpenGL delivers the bottom row first, so rows are swapped end for end. With 5 rows, 0 and 4
    // then 1 and 3 change places, and the middle one stays.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.Row(top), picture.Row(top + 1), picture.Row(bottom));
    return picture;
}

} // namespace Engine
