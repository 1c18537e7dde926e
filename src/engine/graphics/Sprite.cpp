/*
 * Decodes pictures into sprites and turns them into pixels at a requested scale. Decode picks the
 * bitmap or the SVG constructor, and the variant that they fill decides how Rasterize and MaxScale
 * behave: vectors are drawn anew, bitmaps are halved.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Error.h"
#include "engine/base/Math.h"

#include <atomic>

namespace Engine {

Sprite::Sprite(Bitmap pixels) : size_{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())} {
    picture_ = std::move(pixels);
}

Sprite::Sprite(Svg picture) : size_(picture.Size()) {
    if (const std::vector<float> slice = picture.Numbers("data-slice"); !slice.empty()) {
        // Left and right share the width, top and bottom the height: on a picture 100 wide, 60 and
        // 40 pass, 60 and 41 throw.
        if (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > size_.x ||
            slice[1] + slice[3] > size_.y)
            throw Error(ErrorKind::Format, "data-slice must be \"left top right bottom\" and fit inside the picture");
        border_ = {slice[0], slice[1], slice[2], slice[3]};
    }
    picture_ = std::move(picture);
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes) {
    if (std::optional<Bitmap> pixels = Bitmap::Decode(bytes))
        return std::make_shared<Sprite>(std::move(*pixels));
    if (std::optional<Svg> picture = Svg::Parse(bytes))
        return std::make_shared<Sprite>(std::move(*picture));
    throw Error(ErrorKind::Format, "Not a readable SVG or PNG picture");
}

Bitmap Sprite::Rasterize(float scale) const {
    const Vector2 wanted = size_ * std::min(scale, MaxScale());
    const int width = std::max(1, Truncate(std::round(wanted.x)));
    const int height = std::max(1, Truncate(std::round(wanted.y)));
    if (const Svg* picture = std::get_if<Svg>(&picture_))
        return picture->Rasterize(width, height).value_or(Bitmap(1, 1));

    // Works on a copy and stops before either side drops below what is wanted, so the result may
    // be larger: 100 by 100 at scale 0.3 wants 30 and ends at 50. Callers must take the size from
    // the bitmap.
    Bitmap pixels = std::get<Bitmap>(picture_);
    while (pixels.Width() >= 2 * width && pixels.Height() >= 2 * height)
        pixels = pixels.Halved();
    return pixels;
}

float Sprite::MaxScale() const {
    // What is magnified further is a plain fill or a gradient, and more pixels would be wasted on it.
    constexpr float MaxMagnification = 8;
    if (std::holds_alternative<Bitmap>(picture_))
        return 1;
    return std::min(MaxMagnification, Bitmap::MaxSide / std::max(size_.x, size_.y));
}

std::uint64_t Sprite::NextId() {
    static std::atomic<std::uint64_t> last;
    // Counts from 1, and atomically, so sprites made on several threads still get different
    // numbers.
    return ++last;
}

} // namespace Engine
