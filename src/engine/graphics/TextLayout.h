#pragma once

#include "engine/base/Vector.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Markup.h"

#include <limits>
#include <memory>
#include <span>

namespace Engine {

class FontFace;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

template <class E>
class EnumBuilder;
void Describe(EnumBuilder<HorizontalAlignment>& type);
void Describe(EnumBuilder<VerticalAlignment>& type);

/// Everything that decides where the glyphs of a text go. Sizes are in the units of the box.
struct TextStyle {
    std::shared_ptr<Font> font; ///< Null for the default font.
    float size = 40;
    /// If above 0, the text shrinks as far as this to fit the box without splitting a word.
    float minSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    /// Whether tags are read (see `Markup`). Leave it off for text from outside.
    bool richText = false;
    bool wrap = true;
    /// Whether what does not fit the box is replaced by an ellipsis; otherwise it sticks out. One line always shows.
    bool ellipsis = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box. It does not depend on the screen's scale or on colours: build it when the text, the style or
/// the box changes, and draw it with `DrawText` as often as needed. Any bytes are a valid text.
///
/// Positions are in the coordinates of the box, with y up. A layout must not outlive the running engine.
///
///     layout.Build("Read the <link=terms><u>terms</u></link>", {.richText = true}, {0, 0, 600, 80});
///     if (auto link = layout.LinkAt(point)) ...
class TextLayout {
public:
    struct Glyph : Markup::Character {
        const FontFace* face = nullptr; ///< Null for white space and control characters.
        std::uint32_t index = 0;
        float advance = 0; ///< In ems.
        Vector2 pen;       ///< On the baseline.
    };

    struct Line {
        std::size_t first = 0; ///< Its glyphs, up to but not including `last`.
        std::size_t last = 0;
        Rect box; ///< Without the white space at its end.
        float baseline = 0;
    };

    void Build(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size that a box must have to hold the whole text at its full size, wrapped at `maxWidth`.
    static Vector2 Measure(std::string_view text, const TextStyle& style,
                           float maxWidth = std::numeric_limits<float>::infinity());

    /// What the lines cover.
    const Rect& Bounds() const { return bounds_; }
    /// The size after shrinking.
    float FontSize() const { return fontSize_; }
    /// Whether an ellipsis stands for some of the text.
    bool IsTruncated() const { return isTruncated_; }

    /// The identifier of the link under a point.
    std::optional<std::string> LinkAt(Vector2 point) const;

    /// The caret before the character at a byte offset of the text: as high as its line, and of no width.
    Rect CaretAt(std::size_t offset) const;
    /// The byte offset of the caret position nearest to a point.
    std::size_t OffsetAt(Vector2 point) const;

    std::span<const Line> Lines() const { return lines_; }
    std::span<const Glyph> GlyphsOf(const Line& line) const {
        return std::span(glyphs_).subspan(line.first, line.last - line.first);
    }
    float WidthOf(const Glyph& glyph) const { return glyph.advance * glyph.scale * fontSize_; }

private:
    void Shape(const TextStyle& style);
    /// Breaks the text into lines at the current size. False if a word had to be split.
    bool Break(const TextStyle& style, float width);
    void AddLine(std::size_t first, std::size_t last);
    float HeightOf(std::size_t lineCount, const TextStyle& style) const;
    void Shrink(const TextStyle& style, Vector2 room);
    void Truncate(const TextStyle& style, Vector2 room);
    void Align(const TextStyle& style, const Rect& box);

    Markup markup_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::size_t textLength_ = 0;
    float ascent_ = 0; ///< In ems.
    float descent_ = 0;
    float fontSize_ = 0;
    Rect bounds_;
    bool isTruncated_ = false;
};

} // namespace Engine
