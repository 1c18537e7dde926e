#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace Engine {

struct Keystroke;

/// One line of typed text. It takes the keyboard when it is enabled or clicked, from any other field, until the
/// player presses Enter or touches somewhere else.
class InputField final : public UiElement, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& Text() const { return text_; }

    /// Cut to the limit. `onValueChanged` is not raised.
    void SetText(std::string_view text);

    /// In characters; 0 is none.
    void SetCharacterLimit(int limit);

    void SetFocused(bool focused);

    Event<const std::string&> onValueChanged;

private:
    void OnEnable() override { SetFocused(true); }
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Apply(const Keystroke& keystroke);
    void Insert(std::string_view text);
    std::size_t Neighbour(int direction) const;
    void Show();

    Ref<Label> label_;
    Ref<SceneObject> placeholder_;
    int characterLimit_ = 0;
    std::string text_;
    std::size_t caret_ = 0;
    double blinkingSince_ = 0;
    bool focused_ = false;
};

} // namespace Engine
