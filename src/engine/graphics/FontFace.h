#pragma once

#include "engine/base/Vector.h"
#include "engine/graphics/Bitmap.h"

struct FT_FaceRec_;

namespace Engine {

/// One open font file. Its measures are in ems and unhinted, so a text breaks the same way on every screen.
class FontFace {
public:
    /// White, with a clear margin. It has two columns for every pixel, which keeps it crisp between pixels.
    struct GlyphImage {
        Bitmap pixels{1, 1};
        Rect box; ///< In ems from the pen; empty for a glyph without ink.
    };

    /// Takes the face over.
    FontFace(FT_FaceRec_* face, std::uint32_t id);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    std::uint32_t Id() const { return id_; }

    /// Both positive.
    float Ascent() const;
    float Descent() const;

    /// 0, the glyph of an empty box, for a character that the face lacks.
    std::uint32_t GlyphOf(char32_t character) const;
    float Advance(std::uint32_t glyph) const;
    float Kerning(std::uint32_t left, std::uint32_t right) const;

    /// The glyph at `size` pixels an em, grown by `outline` pixels all round.
    GlyphImage Rasterize(std::uint32_t glyph, float size, float outline) const;

private:
    float ToEms(long units) const;

    FT_FaceRec_* face_;
    std::uint32_t id_;
};

} // namespace Engine
