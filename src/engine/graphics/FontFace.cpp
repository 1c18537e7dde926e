/*
 * Measures and rasterises glyphs through one FreeType face, which the destructor releases.
 * Measures are font units divided by the em, so the size set by the last rasterising does not
 * affect them. An image starts as an outline at the wanted size, which is grown if asked, doubled
 * in width, rendered to coverage and copied into a bitmap with a margin.
 */
#include "engine/graphics/FontFace.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

namespace Engine {
namespace {

constexpr int Oversampling = 2;

// FreeType takes lengths in 64ths of a pixel: 1.5 becomes 96.
long ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(shape->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph grown = shape;
    // Success destroys the old glyph, so the new pointer must replace it. On failure the shape
    // stays as it was, and the caller still has one glyph to release.
    if (FT_Glyph_StrokeBorder(&grown, stroker, /*inside*/ false, /*destroy*/ true) == 0)
        shape = grown;
    FT_Stroker_Done(stroker);
}

FontFace::GlyphImage ToImage(const FT_BitmapGlyphRec& glyph, float size) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    // Two columns a side make one pixel of margin across, like the single row above and below.
    Bitmap pixels(width + 2 * Oversampling, height + 2);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* coverage = glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * glyph.bitmap.pitch;
        Pixel* row = pixels.Row(y + 1) + Oversampling;
        for (int x = 0; x < width; ++x)
            row[x] = {coverage[x], coverage[x], coverage[x], coverage[x]};
    }
    const auto ems = [size](int count) { return static_cast<float>(count) / size; };
    // At size 20, a glyph with left 4, top 12, width 10 and height 12 gets x 0.05, y -0.05, width
    // 0.35 and height 0.7. Horizontal values are halved because left and width count doubled
    // columns.
    const Rect box{ems(glyph.left - Oversampling) / Oversampling, ems(glyph.top - height - 1),
                   ems(pixels.Width()) / Oversampling, ems(pixels.Height())};
    return {std::move(pixels), box};
}

} // namespace

FontFace::FontFace(FT_Face face, std::uint32_t id) : face_(face), id_(id) {}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

float FontFace::Ascent() const {
    return ToEms(face_->ascender);
}

float FontFace::Descent() const {
    // FreeType's descender is negative below the baseline.
    return -ToEms(face_->descender);
}

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face_, character);
}

float FontFace::Advance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEms(kerning.x);
}

FontFace::GlyphImage FontFace::Rasterize(std::uint32_t glyph, float size, float outline) const {
    // Light hinting moves edges only up and down, and so leaves the measured advances true.
    FT_Glyph shape = nullptr;
    // At 72 dots an inch a point is a pixel, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(face_, 0, ToSixtyFourths(size), 72, 72) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0)
        return {};
    if (outline > 0)
        Grow(shape, outline);
    // Widening follows the growing; otherwise the outline would be half as thick at the sides.
    FT_Matrix widen{Oversampling << 16, 0, 0, 1 << 16};
    FT_Glyph_Transform(shape, &widen, nullptr);

    GlyphImage image;
    // Success puts a bitmap glyph in place of the outline, and failure leaves the outline, so a
    // single release below serves both.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0)
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape), size);
    FT_Done_Glyph(shape);
    return image;
}

float FontFace::ToEms(long units) const {
    return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
}

} // namespace Engine
