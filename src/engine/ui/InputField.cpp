#include "engine/ui/InputField.h"

#include "engine/base/Slot.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The one field that the keyboard types into.
struct KeyboardFocus {
    Ref<InputField> field;
};

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<UiElement>()
        .Field("label", &InputField::label_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("characterLimit", &InputField::characterLimit_);
}

void InputField::SetText(std::string_view text) {
    const std::string wanted(text);
    text_.clear();
    caret_ = 0;
    Insert(wanted);
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    SetText(text_);
}

void InputField::SetFocused(bool focused) {
    Ref<InputField>& owner = Slot<KeyboardFocus>().field;
    if (focused && owner && owner != this)
        owner->SetFocused(false);
    if (focused)
        owner = this;
    else if (owner == this)
        owner = nullptr;
    focused_ = focused;
    blinkingSince_ = Time::UnscaledElapsed();
    Show();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (label_) {
        const Vector2 point = label_->Owner().InverseTransformPoint(Vector3::From(event.position)).XY();
        caret_ = std::min(text_.size(), label_->Layout().OffsetAt(point));
    }
    SetFocused(true);
}

void InputField::OnFrame() {
    if (!focused_)
        return;
    const Input& input = Slot<Input>();
    for (const Touch& touch : input.Touches()) {
        const Vector2 point = Owner().InverseTransformPoint(Vector3::From(touch.position)).XY();
        if (touch.phase == TouchPhase::Began && !GetRect().Contains(point))
            focused_ = false;
    }
    for (const Keystroke& keystroke : input.Keystrokes()) {
        if (focused_)
            Apply(keystroke);
    }
    Show();
}

void InputField::Apply(const Keystroke& keystroke) {
    const std::size_t sizeBefore = text_.size();
    blinkingSince_ = Time::UnscaledElapsed();
    switch (keystroke.key) {
    case Key::None: Insert(keystroke.text); break;
    case Key::Backspace: {
        const std::size_t end = std::exchange(caret_, Neighbour(-1));
        text_.erase(caret_, end - caret_);
        break;
    }
    case Key::Delete: text_.erase(caret_, Neighbour(1) - caret_); break;
    case Key::Left: caret_ = Neighbour(-1); break;
    case Key::Right: caret_ = Neighbour(1); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Enter: focused_ = false; break;
    default: break;
    }
    if (text_.size() != sizeBefore)
        onValueChanged.Raise(std::string(text_));
}

void InputField::Insert(std::string_view text) {
    auto count = std::ranges::count_if(text_, BeginsCharacter);
    for (const char byte : RepairUtf8(text)) {
        if (static_cast<unsigned char>(byte) < ' ')
            continue;
        if (BeginsCharacter(byte) && characterLimit_ > 0 && ++count > characterLimit_)
            break;
        text_.insert(caret_++, 1, byte);
    }
}

std::size_t InputField::Neighbour(int direction) const {
    std::size_t offset = caret_;
    while (direction < 0 ? offset > 0 : offset < text_.size()) {
        offset = direction < 0 ? offset - 1 : offset + 1;
        if (BeginsCharacter(text_[offset]))
            break;
    }
    return offset;
}

void InputField::Show() {
    if (placeholder_)
        placeholder_->SetActive(text_.empty());
    if (!label_)
        return;
    const bool caretShows = focused_ && std::fmod(Time::UnscaledElapsed() - blinkingSince_, 1) < 0.55;
    label_->SetRichText(false);
    label_->SetText(text_);
    label_->SetCaret(caretShows ? std::optional(caret_) : std::nullopt);
}

} // namespace Engine
