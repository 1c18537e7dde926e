/*
 * Gathers fed touches, keystrokes and wheel turns, and in each input phase turns them into the
 * state that a frame sees. Update drops the touches that ended, applies queued changes in order
 * until one has to wait, swaps in the keystrokes and then raises the event.
 */
#include "engine/input/Input.h"

#include "engine/base/Text.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine {

Input::Input() {
    Runtime::Current().On(FramePhase::Input).Subscribe(Bind(this, &Input::Update));
}

bool Input::WasPressed(Key key) const {
    return !captured_ && WasPressedRaw(key);
}

bool Input::WasPressedRaw(Key key) const {
    return std::ranges::find(keystrokes_, key, &Keystroke::key) != keystrokes_.end();
}

void Input::TypeText(std::string_view text) {
    fedKeystrokes_.push_back({Key::None, RepairUtf8(text)});
}

void Input::Update() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    // Capturing switches only when no touch is left. Until then the listed touches show as
    // canceled and the queue stands still, so a switch with a finger down takes effect one phase
    // later.
    if (touches_.empty())
        captured_ = captureWanted_;
    for (Touch& touch : touches_) {
        touch.phase = captured_ == captureWanted_ ? TouchPhase::Stationary : TouchPhase::Canceled;
        touch.delta = {};
    }
    auto waiting = fedTouches_.begin();
    // The first change that has to wait also holds back those behind it, even of other touches,
    // which keeps their order.
    while (captured_ == captureWanted_ && waiting != fedTouches_.end() && Apply(*waiting))
        ++waiting;
    fedTouches_.erase(fedTouches_.begin(), waiting);

    keystrokes_.clear();
    keystrokes_.swap(fedKeystrokes_);
    wheel_ = std::exchange(fedWheel_, 0);
    updated.Raise();
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches_, change.id, &Touch::id);
    const bool isListed = touch != touches_.end();
    if (isListed && (touch->phase == TouchPhase::Began || touch->IsOver()))
        return false;

    if (change.phase == TouchPhase::Canceled) {
        if (isListed)
            touch->phase = TouchPhase::Canceled;
        return true;
    }
    pointer_ = change.position;
    if (isListed) {
        // Moves within a frame add up: from x 10 to 13 and then 11 gives a delta of 1.
        touch->delta += change.position - std::exchange(touch->position, change.position);
        if (change.phase == TouchPhase::Ended)
            touch->phase = TouchPhase::Ended;
        else if (touch->delta != Vector2{})
            touch->phase = TouchPhase::Moved;
    } else if (change.phase == TouchPhase::Began) {
        touches_.push_back(change);
    }
    return true;
}

} // namespace Engine
