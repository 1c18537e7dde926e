/*
 * Finds or adds an element's rectangle on first use, and queues running elements for layout. The
 * awaitsLayout_ flag keeps an element from being queued twice; UiSystem clears it just before
 * arranging.
 */
#include "engine/ui/UiElement.h"

#include "engine/base/Slot.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

RectTransform& UiElement::Transform() const {
    if (!transform_)
        transform_ = Owner().GetOrAddComponent<RectTransform>();
    return *transform_;
}

void UiElement::InvalidateLayoutOf(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get()))
            element->InvalidateLayout();
    }
}

void UiElement::InvalidateLayout() {
    if (IsRunning() && !std::exchange(awaitsLayout_, true))
        Slot<UiSystem>().QueueLayout(*this);
}

} // namespace Engine
