/*
 * Connects a window to the running engine through two frame phases: in Events, SDL's queue is
 * emptied into Input and Runtime, and in Draw the window is presented. The constructor subscribes
 * to both, then fills in DesktopServices, through which the engine reaches the clipboard, the
 * screen saver and the link opener without calling SDL itself. Window events also steer focus and
 * pause, and the minimised flag that they set decides whether a frame is presented.
 */
#include "engine/desktop/Desktop.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/device/DesktopServices.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <SDL.h>

namespace Engine {
namespace {

// Keys without a match give None, which HandleKey drops; typed characters arrive separately, as
// SDL_TEXTINPUT.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_SPACE: return Key::Space;
    case SDLK_a: return Key::A;
    default: return Key::None;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // A held Esc would close one window after another. Held letters repeat as typed text.
    const bool actsOnce = key == Key::Back || key == Key::Space || key == Key::A;
    // Keys outside the group above, such as Backspace and the arrows, do pass their repeats on, so
    // holding one keeps editing or moving.
    if (key != Key::None && !(actsOnce && event.repeat))
        Slot<Input>().PressKey(key);
}

void SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
}

// SDL starts the desktop's opener itself, with the link as its one argument.
void OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("Cannot open a link: ") + SDL_GetError());
}

void KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace

Desktop::Desktop(const WindowOptions& options) : window_(options) {
    Runtime& engine = Runtime::Current();
    engine.On(FramePhase::Events).Subscribe(Bind(this, &Desktop::GatherEvents));
    engine.On(FramePhase::Draw).Subscribe(Bind(this, &Desktop::Draw));

    DesktopServices& services = Slot<DesktopServices>();
    services.setClipboardText = Guard(this, &SetClipboardText);
    services.keepScreenAwake = Guard(this, &KeepScreenAwake);
    const Device* device = FindSlot<Device>();
    // The timeout may have been set before this window existed, so it is applied once here. The
    // call is needed without a Device too, because SDL keeps the screen saver off by default.
    KeepScreenAwake(device && device->SleepTimeout() == Device::NeverSleep);
    if (!options.offscreen) {
        services.openLink = Guard(this, &OpenLink);
        Slot<AudioMixer>().OpenDevice();
    }
}

void Desktop::GatherEvents() {
    // Empties the whole queue in one frame, so that input does not lag behind when several events
    // arrive between two frames.
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Follows the events, so that a resize among them is taken up before this frame is drawn.
    window_.SyncSize();
}

void Desktop::Handle(const SDL_Event& event) {
    Input& input = Slot<Input>();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Other buttons are ignored here and on release, so a right click neither starts nor ends
        // a touch.
        if (event.button.button == SDL_BUTTON_LEFT)
            input.BeginTouch(window_.ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.EndTouch(window_.ToScreen(event.button.x, event.button.y));
        break;
    // Motion is passed on whether or not a button is down; telling a drag from a hover is left to
    // Input.
    case SDL_MOUSEMOTION: input.MoveTouch(window_.ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window); break;
    case SDL_QUIT: Runtime::Current().Quit(); break;
    default: break;
    }
}

void Desktop::HandleWindowChange(const SDL_WindowEvent& event) {
    Runtime& engine = Runtime::Current();
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Some desktops report no restoring, but none gives the focus to a minimised window.
        SetMinimised(false);
        engine.SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window, which would leave the touch without an
        // end.
        Slot<Input>().CancelTouch();
        engine.SetFocused(false);
        break;
    default: break;
    }
}

// Keeps the flag and the engine's pause in step. Repeated calls with the same value are normal,
// since a restored window may also report gaining the focus.
void Desktop::SetMinimised(bool minimised) {
    minimised_ = minimised;
    Runtime::Current().SetPaused(minimised);
}

void Desktop::Draw() {
    if (!minimised_)
        window_.Present();
}

} // namespace Engine
