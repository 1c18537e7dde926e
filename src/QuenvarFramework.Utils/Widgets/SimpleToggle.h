#pragma once

#include "QuenvarFramework.Utils/Lists/Element.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Pointer.h"

namespace QuenvarFramework {

/// A switch that shows one of two objects, and flips when it is clicked.
class SimpleToggle : public Element, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<SimpleToggle>& type);

    bool IsOn() const { return isOn_; }

    /// Raised by `Toggle` with the new state, while the old one is still shown. The template's own
    /// `onValueChanged` bindings come first.
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    /// Raises nothing.
    void SetValue(bool isOn);

    void Toggle();
    void SetGraphics();

    void OnPointerClick(const PointerEvent&) override { Toggle(); }

private:
    void OnCreate() override { SetGraphics(); }

    bool isOn_ = false;
    Bindings bindings_{.passes = &TypeOf<bool>};
    Event<bool> onValueChanged_;
    Ref<SceneObject> enabledStateObject_;
    Ref<SceneObject> disabledStateObject_;
};

} // namespace QuenvarFramework
