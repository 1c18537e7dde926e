#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {

class BounceAnimation;

/// Drives its object's `BounceAnimation`, which it adds if there is none, from the pointer. A button that is not
/// interactable does not bounce.
class ButtonClickBounce : public Component,
                          public IPointerUpHandler,
                          public IPointerDownHandler,
                          public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<ButtonClickBounce>& type);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
    bool IsInteractable() const;

    Ref<BounceAnimation> bounce_;
    Ref<Button> button_;
};

} // namespace QuenvarFramework
