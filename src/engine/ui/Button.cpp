#include "engine/ui/Button.h"

#include "engine/ui/Label.h"

namespace Engine {
namespace {

void Fire(const Bindings& bindings, Event<>& event) {
    bindings.Invoke();
    event.Raise();
}

} // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Component>()
        .Field("interactable", &Button::interactable_)
        .Field("target", &Button::target_)
        .Field("pressedTint", &Button::pressedTint_)
        .Field("disabledTint", &Button::disabledTint_)
        .Field("disabledSprite", &Button::disabledSprite_)
        .Field("disabledOutline", &Button::disabledOutline_)
        .Field("onClick", &Button::bindings_);
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    SetPressed(pressed_);
    OutlineLabels();
}

void Button::OnEnable() {
    SetPressed(false);
    OutlineLabels();
}

void Button::OutlineLabels() {
    const auto outline = [this](SceneObject& object) {
        if (const Ref<Label> label = object.GetComponent<Label>())
            label->SetOverrideOutline(interactable_ ? std::nullopt : disabledOutline_);
    };
    if (disabledOutline_)
        Owner().Visit(outline, true);
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    const Ref<Image> image = target_ ? target_ : Owner().GetComponent<Image>();
    if (!image)
        return;
    image->SetOverrideSprite(interactable_ ? nullptr : disabledSprite_);
    if (interactable_)
        image->SetTint(pressed ? pressedTint_ : Color());
    else
        image->SetTint(disabledSprite_ ? Color() : disabledTint_);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_)
        Fire(bindings_, onClick);
}

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type) {
    type.Base<Component>()
        .Field("onDown", &PointerTrigger::downBindings_)
        .Field("onUp", &PointerTrigger::upBindings_)
        .Field("onClick", &PointerTrigger::clickBindings_);
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
    Fire(downBindings_, onDown);
}

void PointerTrigger::OnPointerUp(const PointerEvent&) {
    Fire(upBindings_, onUp);
}

void PointerTrigger::OnPointerClick(const PointerEvent&) {
    Fire(clickBindings_, onClick);
}

} // namespace Engine
