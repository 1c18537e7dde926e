/*
 * Maps points to links and text offsets, and offsets to carets, using the lines and glyph
 * positions that Build leaves behind.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>

namespace Engine {

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const Line& line : lines_) {
        if (!line.box.Contains(point))
            continue;
        for (const Glyph& glyph : GlyphsOf(line)) {
            if (glyph.link >= 0 && point.x >= glyph.pen.x && point.x < glyph.pen.x + WidthOf(glyph))
                return markup_.links[static_cast<std::size_t>(glyph.link)];
        }
    }
    return std::nullopt;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    Rect caret;
    for (const Line& line : lines_) {
        caret = {line.box.x, line.box.y, 0, line.box.height};
        for (const Glyph& glyph : GlyphsOf(line)) {
            // Relies on offsets rising along the text. An offset past them all leaves the caret at
            // the end of the last line.
            if (glyph.offset >= offset)
                return caret;
            caret.x += WidthOf(glyph);
        }
    }
    return caret;
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
    if (lines_.empty())
        return 0;
    // y points up, so this takes the first line whose bottom is not above the point. The last line
    // is left out of the search, and so catches what lies below it.
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& l) { return point.y >= l.box.y; });
    const std::span<const Glyph> glyphs = GlyphsOf(*line);
    for (const Glyph& glyph : glyphs) {
        // A glyph from x 10, 8 wide, splits at 14: 13 gives its own offset, 15 the next one's.
        if (point.x < glyph.pen.x + WidthOf(glyph) / 2)
            return glyph.offset;
    }
    // Past the end of any line but the last, the caret stays on that line, before the break.
    return line + 1 == lines_.end() || glyphs.empty() ? textLength_ : glyphs.back().offset;
}

} // namespace Engine
