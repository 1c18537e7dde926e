/*
 * Forwards pointer presses and releases to the bounce on the same object, as long as the object's
 * button, if it has one, accepts input.
 */
#include "QuenvarFramework.Utils/Animations/ButtonClickBounce.h"

#include "QuenvarFramework.Utils/Animations/BounceAnimation.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

void ButtonClickBounce::Describe(TypeBuilder<ButtonClickBounce>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Component>();
}

void ButtonClickBounce::OnCreate() {
    button_ = Owner().GetComponent<Button>();
    bounce_ = Owner().GetOrAddComponent<BounceAnimation>();
}

void ButtonClickBounce::OnPointerDown(const PointerEvent&) {
    if (IsInteractable())
        bounce_->Click();
}

// Also serves the pointer's exit, so it can run twice for one press or without a press.
// `BounceAnimation::Release` ignores the surplus calls.
void ButtonClickBounce::OnPointerUp(const PointerEvent&) {
    if (IsInteractable())
        bounce_->Release();
}

bool ButtonClickBounce::IsInteractable() const {
    return !button_ || button_->IsInteractable();
}

} // namespace QuenvarFramework
