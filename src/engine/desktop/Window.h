#pragma once

#include "engine/base/Vector.h"
#include "engine/graphics/Bitmap.h"

#include <memory>

namespace Engine {

struct WindowOptions {
    std::string title;
    /// In the desktop's points; on a high-density display `Screen` has more pixels than that.
    int width = 540;
    int height = 960;
    /// Draws into memory, and needs no display. The picture then takes whatever size `Screen` is given.
    bool offscreen = false;
};

/// Shows the running engine's picture. There is one at a time, and it is destroyed before the engine.
///
///     Window window({.offscreen = true});
///     window.Capture().SavePng("shot.png");
class Window {
public:
    /// Gives `Screen` its size. Without a display or OpenGL ES 3 it throws an error of the kind `NotSupported`, whose
    /// message is fit to show.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Draws the picture as it is now, and shows it.
    void Present();

    /// Draws the picture as it is now, and returns it. Meshes get smooth edges, however slow the driver.
    Bitmap Capture();

    /// Brings `Screen` up to date with the window's size.
    void SyncSize();

    /// From the desktop's points, counted from the window's upper left corner, to the pixels of `Screen`.
    Vector2 ToScreen(int x, int y) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Engine
