#include "engine/desktop/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Screen.h"

namespace Engine {

void Renderer::Draw(Target target) {
    Screen& screen = Slot<Screen>();
    overlayList_.Clear(screen.Size());
    RunLogged([&] { screen.drawing.Raise(overlayList_); });
    textures_.Sweep();

    width_ = Truncate(screen.Size().x);
    height_ = Truncate(screen.Size().y);
    if (target == Target::Memory)
        memory_.Bind(width_, height_);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(screen.background.r, screen.background.g, screen.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    overlay_.Draw(overlayList_, screen.Size(), textures_);
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.Row(top), picture.Row(top + 1), picture.Row(bottom));
    return picture;
}

} // namespace Engine
