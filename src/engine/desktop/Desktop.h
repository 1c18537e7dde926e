#pragma once

#include "engine/base/Object.h"
#include "engine/desktop/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

/// Puts the running engine on the desktop: every frame is drawn in a window, and the window's events reach the engine.
/// The mouse is a touch, Esc the back key, minimising a pause, and closing quits. It also gives the device its
/// clipboard and its way to open links, and opens the sound device. An offscreen one opens neither links nor sound.
///
/// It throws as `Window` does, and is destroyed before the engine.
///
///     Runtime engine(settings);
///     Slot<QuitSignals>();
///     Desktop desktop({.title = "Game"});
///     engine.Run();
class Desktop : public Object {
public:
    explicit Desktop(const WindowOptions& options = {});

    Window& GetWindow() { return window_; }

private:
    void GatherEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);
    void Draw();

    Window window_;
    bool minimised_ = false;
};

} // namespace Engine
