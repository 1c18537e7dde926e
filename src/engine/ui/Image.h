#pragma once

#include "engine/graphics/DrawImage.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// How a picture goes into a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

void Describe(EnumBuilder<ImageFit>& type);

/// Shows a sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    /// Shown in place of the sprite while it is set: for a disabled look.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }

    /// Kept between 0 and 1. It counts when the image has a `fill`.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(DrawList& list, const Transform2D& toScreen, Color color) override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageFit fit_ = ImageFit::Stretch;
    float borderScale_ = 1;
    FillMethod fill_ = FillMethod::None;
    float fillAmount_ = 1;
};

/// Shows a texture, such as a downloaded one. Without a texture it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void Draw(DrawList& list, const Transform2D& toScreen, Color color) override;

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace Engine
