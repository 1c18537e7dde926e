#include "engine/ui/Label.h"

#include "engine/graphics/DrawImage.h"
#include "engine/graphics/DrawText.h"

#include <cmath>

namespace Engine {

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::text_)
        .Field("font", &Label::font_)
        .Field("size", &Label::size_)
        .Field("minSize", &Label::minSize_)
        .Field("lineSpacing", &Label::lineSpacing_)
        .Field("bold", &Label::bold_)
        .Field("richText", &Label::richText_)
        .Field("wrap", &Label::wrap_)
        .Field("ellipsis", &Label::ellipsis_)
        .Field("align", &Label::align_)
        .Field("verticalAlign", &Label::verticalAlign_)
        .Field("outlineWidth", &Label::outlineWidth_)
        .Field("outlineColor", &Label::outlineColor_)
        .Field("shadowOffset", &Label::shadowOffset_)
        .Field("shadowColor", &Label::shadowColor_)
        .Field("fitWidth", &Label::fitWidth_)
        .Field("fitHeight", &Label::fitHeight_);
}

void Label::SetText(std::string_view text) {
    if (text_ == text)
        return;
    text_ = text;
    Invalidate();
}

void Label::Invalidate() {
    laidOutIn_.reset();
    if (fitWidth_ || fitHeight_)
        InvalidateLayout();
}

TextStyle Label::Style() const {
    return {font_, size_, minSize_, lineSpacing_, bold_, richText_, wrap_, ellipsis_, align_, verticalAlign_};
}

const TextLayout& Label::Layout() {
    if (const Rect rect = GetRect(); laidOutIn_ != rect) {
        layout_.Build(text_, Style(), rect);
        laidOutIn_ = rect;
    }
    return layout_;
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) {
    return Layout().LinkAt(Owner().InverseTransformPoint(Vector3::From(screenPoint)).XY());
}

void Label::Arrange() {
    if (!fitWidth_ && !fitHeight_)
        return;
    const Vector2 size = Transform().Size();
    const Vector2 wanted = TextLayout::Measure(text_, Style(), fitWidth_ ? INFINITY : size.x);
    Transform().SetSize({fitWidth_ ? std::ceil(wanted.x) : size.x, fitHeight_ ? std::ceil(wanted.y) : size.y});
}

void Label::Draw(DrawList& list, const Transform2D& toScreen, Color color) {
    DrawText(list, Layout(), toScreen,
             {color, outlineWidth_, overrideOutline_.value_or(outlineColor_), shadowOffset_,
              overrideOutline_.value_or(shadowColor_)});
    if (caret_) {
        Rect caret = layout_.CaretAt(*caret_);
        caret.width = layout_.FontSize() / 12;
        DrawSprite(list, nullptr, caret, toScreen, {color});
    }
}

} // namespace Engine
