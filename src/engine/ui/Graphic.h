#pragma once

#include "engine/graphics/Transform2D.h"
#include "engine/ui/UiElement.h"

namespace Engine {

class DrawList;

/// The base of everything that a canvas draws and that the pointer can hit.
class Graphic : public UiElement {
public:
    static void Describe(TypeBuilder<Graphic>& type) {
        type.Base<UiElement>().Field("color", &Graphic::color_).Field("catchesPointer", &Graphic::catchesPointer_);
    }

    /// Kept as it is given; it is clamped only for drawing.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    /// Multiplies the colour without changing it: for a pressed or disabled look.
    void SetTint(Color tint) { tint_ = tint; }
    Color TintedColor() const { return color_ * tint_; }

    /// Whether the rectangle stops the pointer, however transparent it is.
    bool CatchesPointer() const { return catchesPointer_; }

    /// `color` is the tinted colour, faded by the groups above.
    virtual void Draw(DrawList& list, const Transform2D& toScreen, Color color) = 0;

protected:
    explicit Graphic(bool catchesPointer = true) : catchesPointer_(catchesPointer) {}

private:
    Color color_;
    Color tint_;
    bool catchesPointer_;
};

} // namespace Engine
