#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// Clicks. Its look is that of `target`, by default the image on its own object: tinted while it is pressed, and tinted
/// or swapped while it is not interactable. The labels below it can then take another outline, to suit that look.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Raised after the template's own bindings have run.
    Event<> onClick;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    void SetPressed(bool pressed);
    void OutlineLabels();

    bool interactable_ = true;
    Ref<Image> target_;
    Color pressedTint_{0.86F, 0.86F, 0.86F};
    Color disabledTint_{0.7F, 0.7F, 0.7F, 0.7F};
    std::shared_ptr<Sprite> disabledSprite_;
    std::optional<Color> disabledOutline_;
    Bindings bindings_;
    bool pressed_ = false;
};

/// Hands its object's pointer events to bindings and subscribers.
class PointerTrigger final : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<PointerTrigger>& type);

    Event<> onDown;
    Event<> onUp;
    Event<> onClick;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Bindings downBindings_;
    Bindings upBindings_;
    Bindings clickBindings_;
};

} // namespace Engine
