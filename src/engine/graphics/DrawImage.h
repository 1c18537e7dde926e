#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Transform2D.h"

// Each function fills `rect`, which is in the caller's own units; `toScreen` takes those to pixels. What lies outside
// the list's clip rectangle is skipped. Upright pictures snap to whole pixels, and turned ones get a smooth edge.
namespace Engine {

/// Which way a partly filled picture grows. The radial fills start at twelve o'clock.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

template <class E>
class EnumBuilder;
void Describe(EnumBuilder<FillMethod>& type);

struct SpritePaint {
    Color color;
    /// How large the sprite's nine-slice border is drawn; with 0 the whole sprite stretches. A border that is too large
    /// for the rectangle shrinks, and keeps its shape; one on two opposite sides only follows the rectangle's other
    /// dimension. A radial fill is never sliced.
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
};

/// Without a sprite, draws a plain rectangle.
void DrawSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Transform2D& toScreen,
                const SpritePaint& paint = {});

void DrawTexture(DrawList& list, const std::shared_ptr<Texture>& texture, const Rect& rect, const Transform2D& toScreen,
                 Color color = {});

} // namespace Engine
