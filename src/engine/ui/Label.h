#pragma once

#include "engine/graphics/Font.h"
#include "engine/graphics/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a text. Markup is read only where `richText` is on; leave it off for text from outside.
/// The text is set again only when it, its style or its rectangle has changed.
class Label final : public Graphic {
public:
    Label() : Graphic(false) {}

    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    bool IsRichText() const { return richText_; }
    void SetRichText(bool richText) { Restyle(richText_, richText); }
    bool IsBold() const { return bold_; }
    void SetBold(bool bold) { Restyle(bold_, bold); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { Restyle(font_, std::move(font)); }

    /// Colours the outline and the shadow while it is set: for a disabled look.
    void SetOverrideOutline(std::optional<Color> color) { overrideOutline_ = color; }

    /// Where the glyphs stand, in the object's own space.
    const TextLayout& Layout();

    /// The identifier of the link at this pixel.
    std::optional<std::string> LinkAt(Vector2 screenPoint);

    /// Draws a caret before the character at this byte offset.
    void SetCaret(std::optional<std::size_t> offset) { caret_ = offset; }

    void Draw(DrawList& list, const Transform2D& toScreen, Color color) override;

private:
    void Arrange() override;
    TextStyle Style() const;
    void Invalidate();

    template <class T>
    void Restyle(T& field, T value) {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    float size_ = 40;
    float minSize_ = 0;
    float lineSpacing_ = 1;
    bool bold_ = false;
    bool richText_ = false;
    bool wrap_ = true;
    bool ellipsis_ = false;
    HorizontalAlignment align_ = HorizontalAlignment::Center;
    VerticalAlignment verticalAlign_ = VerticalAlignment::Middle;
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0};
    Vector2 shadowOffset_;
    Color shadowColor_{0, 0, 0, 0.4F};
    bool fitWidth_ = false;
    bool fitHeight_ = false;

    TextLayout layout_;
    std::optional<Rect> laidOutIn_;
    std::optional<std::size_t> caret_;
    std::optional<Color> overrideOutline_;
};

} // namespace Engine
