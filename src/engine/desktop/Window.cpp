/*
 * Opens an SDL window with an OpenGL ES 3 context and has the renderer draw the engine's picture
 * into it, or into memory when offscreen. The window's drawable size is copied to `Screen` at the
 * start and at each SyncSize, and ToScreen relies on it to turn desktop points into pixels.
 * Failures on the way to a working context are thrown as errors, so a constructed Window can draw.
 */
#include "engine/desktop/Window.h"

#include "engine/base/Error.h"
#include "engine/base/Slot.h"
#include "engine/desktop/Renderer.h"
#include "engine/graphics/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

// The default reason is evaluated at each call, so it is SDL's message of that moment.
[[noreturn]] void Fail(const std::string& what, const std::string& why = SDL_GetError()) {
    throw Error(ErrorKind::NotSupported, what + ": " + why);
}

/// SDL's video system, running for as long as this exists.
class Video {
public:
    explicit Video(bool offscreen) {
        // Hints come before SDL starts. Without the first, SDL turns SIGINT and SIGTERM into quit
        // events; the second lets the click that focuses the window reach the game too.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Read before the reset below. SDL also reports a driver named in the environment here,
        // and a driver that shows nothing is accepted only when it was asked for.
        const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // An offscreen override left in place would also apply to the next Video.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!hasStarted)
            Fail("Cannot open a window");

        // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
            // A constructor that throws gets no destructor call, so the subsystem is stopped by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fail("Cannot open a window", "there is no display");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL uses these attributes when it creates the window and the context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // A portrait window is taller than many a laptop's desktop.
    int width = options.width;
    int height = options.height;
    if (SDL_Rect desktop{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        constexpr int TitleBar = 40;
        if (const int room = desktop.h - TitleBar; room > 0 && height > room) {
            // The width is scaled while `height` still has its old value. With 800 usable points
            // the room is 760, and 540 x 960 becomes 427 x 760.
            width = width * room / height;
            height = room;
        }
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3");
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("Cannot start OpenGL ES 3");
    // Makes swaps wait for the display. The result is ignored, so a driver that refuses does not
    // stop the window from opening.
    SDL_GL_SetSwapInterval(1);
    return context;
}

// `measure` is SDL_GL_GetDrawableSize for pixels or SDL_GetWindowSize for points. Both sides are
// at least 1, as ToScreen divides by them.
Vector2 SizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The window needs the video system, the context needs the window, and the renderer and
// AffordableEdges need the context, which is current once created.
struct Window::State {
    explicit State(const WindowOptions& options)
        : isOffscreen(options.offscreen), video(options.offscreen), window(OpenWindow(options), SDL_DestroyWindow),
          context(CreateContext(window.get()), SDL_GL_DeleteContext) {}

    bool isOffscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Renderer renderer;
    Renderer::Edges edges = Renderer::AffordableEdges();
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {
    Slot<Screen>().SetSize(SizeOf(state_->window.get(), SDL_GL_GetDrawableSize));
}

// Defined here because unique_ptr needs the complete State to delete it.
Window::~Window() = default;

void Window::Present() {
    if (state_->isOffscreen) {
        state_->renderer.Draw(Renderer::Target::Memory, state_->edges);
        glFinish(); // Nothing else would keep the driver from falling behind.
    } else {
        state_->renderer.Draw(Renderer::Target::Window, state_->edges);
        SDL_GL_SwapWindow(state_->window.get());
    }
}

Bitmap Window::Capture() {
    state_->renderer.Draw(Renderer::Target::Memory, Renderer::Edges::Smooth);
    return state_->renderer.ReadPixels();
}

void Window::SyncSize() {
    // Offscreen, `Screen` keeps the size it was given.
    if (!state_->isOffscreen)
        Slot<Screen>().SetSize(SizeOf(state_->window.get(), SDL_GL_GetDrawableSize));
}

// Aims at the centre of the point and turns y upwards. In a window of 540 x 960 points with 1080 x
// 1920 pixels, the point (0, 0) becomes (1, 1919).
Vector2 Window::ToScreen(int x, int y) const {
    const Vector2 pixels = Slot<Screen>().Size();
    const Vector2 points = state_->isOffscreen ? pixels : SizeOf(state_->window.get(), SDL_GetWindowSize);
    return {(static_cast<float>(x) + 0.5F) * pixels.x / points.x,
            pixels.y - (static_cast<float>(y) + 0.5F) * pixels.y / points.y};
}

} // namespace Engine
