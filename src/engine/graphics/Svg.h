#pragma once

#include "engine/base/Vector.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {

/// A vector picture, which can be turned into pixels at any size.
class Svg {
public:
    /// Nothing unless the text holds a whole `<svg>` element with a size or a view box.
    static std::optional<Svg> Parse(std::string_view text);

    Vector2 Size() const { return size_; }

    /// The numbers in an attribute of the root element; none if it is missing or holds anything else.
    std::vector<float> Numbers(std::string_view attribute) const;

    /// The picture stretched over that many pixels.
    std::optional<Bitmap> Rasterize(int width, int height) const;

private:
    std::string content_; ///< From the root's attributes up to its end tag.
    Vector2 size_;
    Rect viewBox_;
};

} // namespace Engine
