#include "engine/ui/Image.h"

#include "engine/base/Math.h"

namespace Engine {

void Describe(EnumBuilder<ImageFit>& type) {
    type.Values({"Stretch", "Contain", "Cover"});
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("fit", &Image::fit_)
        .Field("borderScale", &Image::borderScale_)
        .Field("fill", &Image::fill_)
        .Field("fillAmount", &Image::fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::Draw(DrawList& list, const Transform2D& toScreen, Color color) {
    const Sprite* sprite = overrideSprite_ ? overrideSprite_.get() : sprite_.get();
    Rect rect = GetRect();
    if (sprite && fit_ != ImageFit::Stretch) {
        const float across = rect.width / sprite->Size().x;
        const float up = rect.height / sprite->Size().y;
        const Vector2 size = sprite->Size() * (fit_ == ImageFit::Contain ? std::min(across, up) : std::max(across, up));
        rect = Rect::FromCorners(rect.Center() - size / 2, rect.Center() + size / 2);
    }
    DrawSprite(list, sprite, rect, toScreen, {color, borderScale_, fill_, fillAmount_});
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture_);
}

void RawImage::Draw(DrawList& list, const Transform2D& toScreen, Color color) {
    if (texture_)
        DrawTexture(list, texture_, GetRect(), toScreen, color);
}

} // namespace Engine
