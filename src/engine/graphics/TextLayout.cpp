/*
 * Turns text into placed glyphs and lines. Build parses the markup, shapes each character once,
 * shrinks the font if asked, breaks the glyphs into lines, cuts what does not fit if asked, and
 * aligns. The steps share glyphs_, lines_ and fontSize_: lines refer to glyphs by index, and a new
 * font size needs a new Break but no new shaping. Align must come last, since it moves finished
 * lines from the origin to their places.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/base/Slot.h"
#include "engine/graphics/FontLibrary.h"

#include <algorithm>

namespace Engine {
namespace {

/// Lets a text fit the very box that was measured for it, rounding errors and all.
constexpr float Slack = 0.05F;
constexpr float LeastLineHeight = 1.2F; // in ems
constexpr float SmallestSize = 1;
constexpr float LargestSize = 4096;

bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u200B' || code == U'\u3000';
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    return (code < U' ' && code != U'\t') || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// "well-known" may break after the hyphen, "1-2" may not, and an ideograph on the right allows a
// break with no space at all.
bool MayBreakBetween(char32_t left, char32_t right) {
    const auto isIdeograph = [](char32_t code) { return code >= 0x3040 && code <= 0x9FFF; };
    const auto isDigit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    return IsSpace(left) || (left == U'-' && !isDigit(right)) || isIdeograph(right);
}

TextLayout::Glyph ShapeOne(FontLibrary& fonts, const TextStyle& style, const Markup::Character& character) {
    if (IsInvisible(character.code))
        return {character};
    const char32_t code = character.code == U'\t' ? U' ' : character.code;
    const FontLibrary::Glyph found = fonts.Find(style.font.get(), style.bold || character.bold, code);
    return {character, IsSpace(code) ? nullptr : found.face, found.index, found.advance};
}

/// How much of the spare room goes before the text, for either kind of alignment.
float ShareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& box) {
    // The comparison is false for NaN, which therefore becomes the smallest size.
    fontSize_ = style.size > SmallestSize ? std::min(style.size, LargestSize) : SmallestSize;
    textLength_ = text.size();
    isTruncated_ = false;
    markup_.Parse(text, style.richText, fontSize_);
    Shape(style);

    const Vector2 room = box.Size() + Vector2{Slack, Slack};
    if (style.minSize > 0 && style.minSize < fontSize_)
        Shrink(style, room);
    // Needed even after Shrink, whose last trial may have left lines for a size that was then
    // rejected.
    Break(style, room.x);
    if (style.ellipsis)
        Truncate(style, room);
    Align(style, box);
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    // An infinite width becomes the largest float, since Align may multiply the spare width by 0,
    // and infinity times 0 is NaN.
    layout.Build(text,
                 {.font = style.font,
                  .size = style.size,
                  .lineSpacing = style.lineSpacing,
                  .bold = style.bold,
                  .richText = style.richText,
                  .wrap = style.wrap},
                 {0, 0, std::min(maxWidth, std::numeric_limits<float>::max()), 0});
    return layout.Bounds().Size();
}

void TextLayout::Shape(const TextStyle& style) {
    FontLibrary& fonts = Slot<FontLibrary>();
    // Lines take their height from the font itself, so that a character from another face does not move them.
    const FontFace& face = *fonts.Find(style.font.get(), style.bold, U' ').face;
    // A font with 0.8 above and 0.2 below the baseline lacks 0.2, and half goes to each side: 0.9
    // and 0.3.
    const float leading = std::max(0.0F, LeastLineHeight - face.Ascent() - face.Descent());
    ascent_ = face.Ascent() + leading / 2;
    descent_ = face.Descent() + leading / 2;

    glyphs_.clear();
    for (const Markup::Character& character : markup_.characters) {
        const Glyph glyph = ShapeOne(fonts, style, character);
        if (glyph.face && !glyphs_.empty() && glyphs_.back().face == glyph.face)
            glyphs_.back().advance += glyph.face->Kerning(glyphs_.back().index, glyph.index);
        glyphs_.push_back(glyph);
    }
}

// Fills lines greedily and returns whether no word had to be split. With glyphs 1 wide and a width
// of 4, "aa bb" overflows at the last b, goes back to wordStart 3, and gives "aa " and "bb". The
// first glyph of a line is accepted at any width, or the loop would never advance.
bool TextLayout::Break(const TextStyle& style, float width) {
    lines_.clear();
    bool wordsAreWhole = true;
    std::size_t first = 0;
    std::size_t wordStart = 0;
    float used = 0;
    for (std::size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        if (i > first && MayBreakBetween(glyphs_[i - 1].code, glyph.code))
            wordStart = i;
        used += WidthOf(glyph);

        if (glyph.code == U'\n') {
            ++i;
        } else if (!style.wrap || used <= width || i == first || IsSpace(glyph.code)) {
            ++i;
            continue;
        } else if (wordStart > first) {
            i = wordStart;
        } else {
            wordsAreWhole = false;
        }
        AddLine(first, i);
        first = i;
        used = 0;
    }
    // Runs even for empty text, so there is at least one line, as HeightOf and Truncate require.
    AddLine(first, glyphs_.size());
    return wordsAreWhole;
}

// Until `Align` places it, a line has its lower left corner at the origin.
void TextLayout::AddLine(std::size_t first, std::size_t last) {
    Line line{first, last};
    float pen = 0;
    float scale = first == last ? 1 : 0;
    for (const Glyph& glyph : GlyphsOf(line)) {
        pen += WidthOf(glyph);
        scale = std::max(scale, glyph.scale);
        if (!IsSpace(glyph.code))
            line.box.width = pen;
    }
    line.box.height = (ascent_ + descent_) * scale * fontSize_;
    line.baseline = descent_ * scale * fontSize_;
    lines_.push_back(line);
}

float TextLayout::HeightOf(std::size_t lineCount, const TextStyle& style) const {
    // The last line counts without spacing: three lines of 20 at spacing 1.5 make 30 + 30 + 20 =
    // 80.
    float height = lines_[lineCount - 1].box.height;
    for (std::size_t i = 0; i + 1 < lineCount; ++i)
        height += lines_[i].box.height * style.lineSpacing;
    return height;
}

void TextLayout::Shrink(const TextStyle& style, Vector2 room) {
    // Breaks anew at the current fontSize_. Widths are checked as well, because Break reports
    // success for a lone glyph that is too wide, or with wrapping off.
    const auto fits = [&] {
        return Break(style, room.x) && HeightOf(lines_.size(), style) <= room.y &&
               std::ranges::all_of(lines_, [&](const Line& line) { return line.box.width <= room.x; });
    };
    if (fits())
        return;
    constexpr float Precision = 0.5F;
    float small = std::max(style.minSize, SmallestSize);
    // From 10 to 40 it tries 25 first and stops after six halvings, with a gap of 30 / 64. What
    // remains in small is the largest size seen to fit, or the minimum, which may not fit.
    for (float large = fontSize_; large - small > Precision;) {
        fontSize_ = (small + large) / 2;
        (fits() ? small : large) = fontSize_;
    }
    fontSize_ = small;
}

void TextLayout::Truncate(const TextStyle& style, Vector2 room) {
    std::size_t shown = 1;
    for (float top = 0; shown < lines_.size(); ++shown) {
        top += lines_[shown - 1].box.height * style.lineSpacing;
        if (top + lines_[shown].box.height > room.y)
            break;
    }
    // Spaces have no face, so dropping nothing but blanks does not count as losing lines.
    const bool losesLines = std::any_of(glyphs_.begin() + static_cast<std::ptrdiff_t>(lines_[shown - 1].last),
                                        glyphs_.end(), [](const Glyph& glyph) { return glyph.face != nullptr; });

    // Lines are cut where they stand: an ellipsis takes the place of the first glyph that goes.
    const std::size_t count = lines_.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // A copy, because the push_back calls below may move the array.
        const Line line = lines_[i];
        if (line.first == line.last || (line.box.width <= room.x && !(losesLines && i + 1 == shown))) {
            lines_.push_back(line);
            continue;
        }
        isTruncated_ = true;
        Glyph dots = glyphs_[line.last - 1];
        dots.code = U'\u2026';
        dots = ShapeOne(Slot<FontLibrary>(), style, dots);

        std::size_t last = line.first;
        // Room for the dots is set aside first: with 50 to fill, dots of 10 and glyphs of 8, five
        // glyphs stay.
        float pen = WidthOf(dots);
        for (std::size_t j = line.first; j < line.last && (pen += WidthOf(glyphs_[j])) <= room.x; ++j) {
            if (!IsSpace(glyphs_[j].code))
                last = j + 1;
        }
        // The dots take the offset of the glyph they replace, so offsets keep rising for CaretAt.
        dots.offset = last < glyphs_.size() ? glyphs_[last].offset : textLength_;
        if (last == glyphs_.size())
            glyphs_.push_back(dots);
        else
            glyphs_[last] = dots;
        AddLine(line.first, last + 1);
    }
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
}

void TextLayout::Align(const TextStyle& style, const Rect& box) {
    const float height = HeightOf(lines_.size(), style);
    // y points up, so lines are stacked down from the top: with a box from 0 to 100, text 40 high
    // and a share of 0.5, top is 70.
    float top = box.Max().y - (box.height - height) * ShareBefore(style.vertical);
    bounds_ = {0, top - height, 0, height};
    for (Line& line : lines_) {
        line.box.x = box.x + (box.width - line.box.width) * ShareBefore(style.horizontal);
        line.box.y = top - line.box.height;
        // Turns the baseline from relative to absolute, so a line may pass through here just once.
        line.baseline += line.box.y;
        top -= line.box.height * style.lineSpacing;
        // With >= rather than >, text of no visible width still gets its x.
        if (line.box.width >= bounds_.width) {
            bounds_.x = line.box.x;
            bounds_.width = line.box.width;
        }
        float pen = line.box.x;
        for (std::size_t i = line.first; i < line.last; ++i) {
            glyphs_[i].pen = {pen, line.baseline};
            pen += WidthOf(glyphs_[i]);
        }
    }
}

} // namespace Engine
