#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

namespace Engine {

/// Moves its content up and down by drag and wheel, with inertia, springing back at the ends. The content hangs from
/// the viewport's top, so that its anchored y is the scroll offset. The view needs a graphic to be dragged by.
class ScrollView final : public UiElement, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    const Ref<RectTransform>& Content() const { return content_; }

    /// The view's own rectangle, unless the template names another.
    Ref<RectTransform> Viewport() const { return viewport_ ? viewport_ : &Transform(); }

    /// 0 at the top, `MaxOffset` at the bottom.
    float Offset() const { return content_->AnchoredPosition().y; }
    float MaxOffset() const;

    /// Jumps there, as far as the content allows, and stands still.
    void ScrollTo(float offset);

private:
    void OnDisable() override;
    void OnFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;

    void SetOffset(float offset);
    float Overshoot() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    float velocity_ = 0;
    bool dragging_ = false;
};

} // namespace Engine
