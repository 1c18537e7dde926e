#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; ///< In pixels from the lower left corner of the screen.
    Vector2 delta;    ///< Since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// `Back` is the device's back key; on a desktop, Esc. Only the keys that edit a text repeat while they are held.
enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Space, A };

/// A key that went down, or with `Key::None` a piece of typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// A slot: what the player's fingers and keys did. A window or a test feeds it at any time; what was fed shows from the
/// next input phase on, and stays the same for that whole frame. A touch shows one phase a frame, so even the quickest
/// tap is seen to begin in one frame and to end in the next.
///
///     for (const Touch& touch : Slot<Input>().Touches())
///         if (touch.phase == TouchPhase::Began) ...
class Input : public Object {
public:
    Input();

    /// The oldest first. One that has ended is listed for one last frame.
    std::span<const Touch> Touches() const { return captured_ ? std::span<const Touch>() : touches_; }

    /// Where the mouse is, or the latest touch was.
    Vector2 PointerPosition() const { return pointer_; }

    /// Notches turned in this frame; positive is away from the player.
    float Wheel() const { return wheel_; }

    bool WasPressed(Key key) const;

    /// This frame's keys and text, in the order in which they were typed.
    std::span<const Keystroke> Keystrokes() const { return captured_ ? std::span<const Keystroke>() : keystrokes_; }

    /// Raised in each input phase, once the above are up to date.
    Event<> updated;

    // ---- Capturing: for a screen that stands in front of the whole game

    /// From the next input phase on, the game sees no touches and keys; only the two functions below do. Touches that
    /// are down when this changes are canceled first. Pointer events still go to the top-most graphic.
    void SetCaptured(bool captured) { captureWanted_ = captured; }

    std::span<const Touch> RawTouches() const { return touches_; }
    bool WasPressedRaw(Key key) const;

    // ---- Feeding

    void BeginTouch(Vector2 position, int id = 0) { fedTouches_.push_back({id, TouchPhase::Began, position}); }
    /// While that touch is not down, this only moves the pointer: a mouse that hovers.
    void MoveTouch(Vector2 position, int id = 0) { fedTouches_.push_back({id, TouchPhase::Moved, position}); }
    void EndTouch(Vector2 position, int id = 0) { fedTouches_.push_back({id, TouchPhase::Ended, position}); }
    /// Ends a touch without a click, as when the window loses the focus.
    void CancelTouch(int id = 0) { fedTouches_.push_back({id, TouchPhase::Canceled}); }

    void TurnWheel(float notches) { fedWheel_ += notches; }
    void PressKey(Key key) { fedKeystrokes_.push_back({key}); }
    void TypeText(std::string_view text);

private:
    void Update();
    /// False if the change has to wait for the next frame.
    bool Apply(const Touch& change);

    std::vector<Touch> touches_;
    std::vector<Keystroke> keystrokes_;
    Vector2 pointer_;
    float wheel_ = 0;
    bool captured_ = false;
    bool captureWanted_ = false;

    std::vector<Touch> fedTouches_;
    std::vector<Keystroke> fedKeystrokes_;
    float fedWheel_ = 0;
};

} // namespace Engine
