/*
 * Paints a text in up to three coats, shadow, outline and letters, from back to front because the
 * list paints in order. Each coat goes through the lines and their glyphs, passes over what the
 * clip hides, and takes each glyph's raster from the atlas or makes it there. Quads are measured
 * in ems, so a raster of a stepped size is still drawn at the exact size.
 */
#include "engine/graphics/DrawText.h"

#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/FontFace.h"

namespace Engine {
namespace {

// In ems.
constexpr float UnderlineDrop = 0.16F;
constexpr float UnderlineThickness = 0.06F;
constexpr float MaxOutline = 0.5F;

/// One coat of paint over all the glyphs: the shadow, the outline or the letters themselves.
struct Coat {
    Vector2 offset;
    float outline = 0;
    Color color;
    bool isLetters = false;
};

/// The size to rasterise at. Small text needs its very size to be crisp; large text goes in steps, so that an
/// animation does not fill the atlas.
float RasterSize(float pixels) {
    constexpr float ExactUpTo = 32;
    constexpr float Largest = 256;
    constexpr float StepsPerDoubling = 6;
    if (pixels <= ExactUpTo)
        return std::max(2.0F, std::round(pixels * 2) / 2);
    // Both 41 and 45 pixels come to step 33, and so share a raster of 45. Above 256 the raster
    // stops growing and is stretched.
    const float step = std::ceil(std::log2(std::min(pixels, Largest)) * StepsPerDoubling);
    return std::round(std::exp2(step / StepsPerDoubling));
}

const Atlas::Entry& Rasterized(Atlas& atlas, const TextLayout::Glyph& glyph, float pixels, float outlineInEms) {
    const float size = RasterSize(pixels);
    const auto quarters = [](float value) { return Truncate<std::uint64_t>(value * 4 + 0.5F); };
    // The outline is rounded to quarter pixels, and that rounded value is also what gets
    // rasterised, so an image matches its key. An outline of 0.1 em at size 20 is 2 pixels, or 8
    // quarters.
    const std::uint64_t outline = quarters(std::min(outlineInEms, MaxOutline) * size);
    // Face and glyph fill one number, size and outline the other, each in its own 32 bits so that
    // they cannot mix.
    const Atlas::Key key{Atlas::Key::Kind::Glyph, std::uint64_t{glyph.face->Id()} << 32 | glyph.index,
                         quarters(size) << 32 | outline};
    if (const Atlas::Entry* entry = atlas.Find(key))
        return *entry;
    FontFace::GlyphImage image = glyph.face->Rasterize(glyph.index, size, static_cast<float>(outline) / 4);
    return atlas.Add(key, std::move(image.pixels), image.box);
}

void AddGlyph(DrawList& list, const Atlas::Entry& entry, const Transform2D& emsToScreen, Pixel color) {
    // A glyph without ink, such as a space, has an empty box.
    if (entry.box.IsEmpty())
        return;
    const auto corner = [&](Vector2 unit) {
        return DrawVertex{emsToScreen.Apply(entry.box.Min() + entry.box.Size() * unit),
                          entry.uv.Min() + entry.uv.Size() * unit, color};
    };
    // In order around the box, since the fan makes triangles of corners 0, 1, 2 and 0, 2, 3.
    const DrawVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    list.AddFan(entry.texture, corners);
}

void DrawLine(DrawList& list, const TextLayout& layout, const TextLayout::Line& line, const Transform2D& toScreen,
              const Coat& coat) {
    Atlas& atlas = Slot<Atlas>();
    const float pixelsPerUnit = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    const bool isUpright = toScreen.IsUpright();
    for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) {
        const float size = glyph.scale * layout.FontSize();
        // A colour tag affects the letters alone, and its alpha is multiplied by the text's.
        // Shadow and outline keep their own colour.
        const Color color =
            coat.isLetters && glyph.color ? glyph.color->WithAlpha(glyph.color->a * coat.color.a) : coat.color;
        if (glyph.underlined && coat.isLetters && glyph.pen.x < line.box.Max().x - UnderlineThickness) {
            const Rect rule{glyph.pen.x, glyph.pen.y - UnderlineDrop * size, layout.WidthOf(glyph),
                            UnderlineThickness * size};
            DrawSprite(list, nullptr, rule, toScreen, {color});
        }
        // This comes after the underline, so that a rule also runs beneath a glyph that has no
        // face.
        if (!glyph.face)
            continue;

        Transform2D emsToScreen{toScreen.xAxis * size, toScreen.yAxis * size, toScreen.Apply(glyph.pen)};
        Vector2 shift = toScreen.xAxis * coat.offset.x + toScreen.yAxis * coat.offset.y;
        // Only y is rounded, to keep the raster's rows on whole pixels. x keeps its fraction,
        // which the doubled columns of a glyph image can show.
        if (isUpright) {
            // Snapped apart, so that a shadow keeps its distance while the text scrolls.
            emsToScreen.origin.y = std::round(emsToScreen.origin.y);
            shift.y = std::round(shift.y);
        }
        emsToScreen.origin += shift;
        // The box reaches from 1 em before the pen to 2 ems past it. It is tested before
        // rasterising, so hidden glyphs take no room in the atlas.
        if (list.IsVisible(emsToScreen.Bounds({-1, -1, 3, 3})))
            AddGlyph(list, Rasterized(atlas, glyph, size * pixelsPerUnit, coat.outline / size), emsToScreen,
                     Pixel::From(color));
    }
}

void DrawCoat(DrawList& list, const TextLayout& layout, const Transform2D& toScreen, const Coat& coat) {
    if (!(coat.color.a > 0))
        return;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Ink, outlines included, may leave the line's box, so the test allows a line's height on
        // every side.
        const Vector2 overhang{line.box.height, line.box.height};
        const Rect ink =
            Rect::FromCorners(line.box.Min() + coat.offset - overhang, line.box.Max() + coat.offset + overhang);
        if (list.IsVisible(toScreen.Bounds(ink)))
            DrawLine(list, layout, line, toScreen, coat);
    }
}

} // namespace

void DrawText(DrawList& list, const TextLayout& layout, const Transform2D& toScreen, const TextPaint& paint) {
    // The coats below show through fading letters and would darken them, so they fade faster.
    const float alpha = Clamp01(paint.color.a);
    // At a text alpha of 0.5, a shadow of 0.4 drops to 0.1.
    const auto faded = [alpha](Color color) { return color.WithAlpha(color.a * alpha * alpha); };
    const float outline = paint.outlineWidth > 0 ? paint.outlineWidth : 0;
    // The shadow is as wide as the outlined letters, because it gets the outline's width too.
    if (paint.shadowOffset != Vector2{})
        DrawCoat(list, layout, toScreen, {paint.shadowOffset, outline, faded(paint.shadowColor)});
    if (outline > 0)
        DrawCoat(list, layout, toScreen, {{}, outline, faded(paint.outlineColor)});
    DrawCoat(list, layout, toScreen, {.color = paint.color, .isLetters = true});
}

} // namespace Engine
