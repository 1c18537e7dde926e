#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The base of the components that need a rectangle. An object that has none gets the default one.
class UiElement : public Component {
public:
    static void Describe(TypeBuilder<UiElement>& type) { type.Base<Component>(); }

    RectTransform& Transform() const;
    Rect GetRect() const { return Transform().GetRect(); }

    /// Has the elements of `object` arrange themselves again before the next drawing.
    static void InvalidateLayoutOf(const SceneObject& object);

protected:
    void InvalidateLayout();
    void OnEnable() override { InvalidateLayout(); }

private:
    friend class UiSystem;

    /// Sets the rectangles that this element is in charge of.
    virtual void Arrange() {}

    mutable Ref<RectTransform> transform_;
    bool awaitsLayout_ = false;
};

} // namespace Engine
