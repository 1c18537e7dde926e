#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Transform2D.h"

namespace Engine {

/// The colours and effects of a text. Lengths are in the units of its box.
struct TextPaint {
    /// For what has no colour tag. Its alpha fades the whole text: tagged colours, outline and shadow too.
    Color color;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};
    /// Zero for no shadow. y is up, so a shadow that drops has a negative y.
    Vector2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.4F};
};

/// Adds the glyphs that can show inside the list's clip rectangle, rasterised for the size that they have on screen.
/// `toScreen` takes the coordinates of the layout's box to pixels.
void DrawText(DrawList& list, const TextLayout& layout, const Transform2D& toScreen, const TextPaint& paint = {});

} // namespace Engine
