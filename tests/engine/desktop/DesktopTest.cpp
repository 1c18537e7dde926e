/*
 * Pushes hand-made SDL events and process signals at a running engine and checks what comes out in
 * Input, in the engine's pause, focus and quit state, and in the system clipboard. An event is
 * queued and then one frame is run, so an assertion right after a send sees the state of the frame
 * that took the event. The desktop is made at launch and dropped before the base fixture tears
 * down.
 */
#include "engine/desktop/Desktop.h"

#include "engine/base/Error.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

class DesktopTest : public Support::EngineTest {
protected:
    void OnLaunch() override {
        desktop.emplace(WindowOptions{.width = 100, .height = 200, .offscreen = true});
        Step();
    }

    void TearDown() override {
        desktop.reset();
        EngineTest::TearDown();
    }

    /// Has the event handled in one frame.
    void Send(SDL_Event event) {
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on failure. The assertion leaves just this helper, so a refused event
        // also skips the frame while the test itself goes on.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        Step();
    }

    void SendButton(Uint32 type, Uint8 button) { Send({.button = {.type = type, .button = button, .x = 10, .y = 20}}); }
    void SendKey(SDL_Keycode key, Uint8 repeat) {
        Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }
    void SendWindow(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    static std::optional<TouchPhase> Phase() {
        const std::span<const Touch> touches = Slot<Input>().Touches();
        return touches.empty() ? std::nullopt : std::optional(touches[0].phase);
    }

    std::optional<Desktop> desktop;
};

TEST_F(DesktopTest, TheLeftButtonIsATouchWhichLosingTheFocusCancels) {
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Phase(), std::nullopt);
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    // SDL counts y downwards and the pointer upwards, and the middle of the pixel is meant: x is
    // 10 + 0.5, y is 200 - 20 - 0.5 = 179.5.
    EXPECT_EQ(Slot<Input>().PointerPosition(), (Vector2{10.5F, 179.5F}));
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 50}});
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    SendButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_EQ(Phase(), TouchPhase::Ended);

    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Phase(), TouchPhase::Canceled);
    EXPECT_FALSE(engine->IsFocused());
}

TEST_F(DesktopTest, KeysRepeatButBackDoesNot) {
    const Input& input = Slot<Input>();
    SendKey(SDLK_ESCAPE, 0);
    EXPECT_TRUE(input.WasPressed(Key::Back));
    SendKey(SDLK_ESCAPE, 1);
    EXPECT_FALSE(input.WasPressed(Key::Back));
    for (const Uint8 repeat : {0, 1}) {
        SendKey(SDLK_SPACE, repeat);
        // Space is pressed by the first event and not by the repeat, whereas Backspace below
        // counts a repeat as a press.
        EXPECT_EQ(input.WasPressed(Key::Space), !repeat);
    }
    SendKey(SDLK_BACKSPACE, 1);
    EXPECT_TRUE(input.WasPressed(Key::Backspace));

    Send({.text = {.type = SDL_TEXTINPUT, .text = "ж"}});
    EXPECT_THAT(input.Keystrokes(), testing::ElementsAre(testing::Field(&Keystroke::text, "ж")));
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5F}});
    EXPECT_EQ(input.Wheel(), -1.5F);
}

TEST_F(DesktopTest, AMinimisedWindowPausesAndIsNotDrawn) {
    int drawn = 0;
    Slot<Screen>().drawing.Subscribe([&drawn](DrawList&) { ++drawn; });
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_EQ(drawn, 0);
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_EQ(drawn, 1);
}

TEST_F(DesktopTest, APauseThatTheWindowDidNotBeginIsDrawnAndLeftAlone) {
    int drawn = 0;
    Slot<Screen>().drawing.Subscribe([&drawn](DrawList&) { ++drawn; });
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    engine->SetPaused(true, PauseCause::Covered);
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(engine->IsPaused());
    // The minimised frame is not drawn. The frames of the restore and of the focus are, though the
    // Covered pause still holds, which makes two.
    EXPECT_EQ(drawn, 2);
}

TEST_F(DesktopTest, ServesTheDeviceOnlyWhileItExists) {
    Slot<Device>().SetClipboardText("copied");
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(text.get(), "copied");

    desktop.reset();
    Slot<Device>().SetClipboardText("lost");
    Step();
    EXPECT_EQ(log.Count("clipboard"), 0);
}

TEST_F(DesktopTest, ClosingQuits) {
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(engine->IsQuitRequested());
}

using QuitSignalsTest = Support::EngineTest;

TEST_F(QuitSignalsTest, EitherSignalQuitsAtTheNextFrameAlsoWhenItComesTwiceAtOnce) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Launch();
        // The default action of both signals ends the process, so the slot has to be taken before
        // the first raise.
        Slot<QuitSignals>();
        Step();
        std::raise(signal);
        std::raise(signal);
        EXPECT_FALSE(engine->IsQuitRequested());
        Step();
        EXPECT_TRUE(engine->IsQuitRequested());
    }
}

} // namespace
} // namespace Engine
