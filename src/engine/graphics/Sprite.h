#pragma once

#include "engine/base/Asset.h"
#include "engine/graphics/Svg.h"

#include <memory>
#include <variant>

namespace Engine {

template <class T>
class TypeBuilder;

/// The margins of a sprite that keep their size when it is stretched, in its own units.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const SliceBorder&) const = default;
};

/// A piece of art from an SVG or PNG file. An SVG is rasterised anew for the scale that it is drawn at, so it is sharp
/// at any size; `data-slice="left top right bottom"` on its root element gives it a nine-slice border.
class Sprite : public Asset {
public:
    explicit Sprite(Bitmap pixels);
    /// Throws an error of the kind `Format` if the border is malformed or does not fit.
    explicit Sprite(Svg picture);

    /// Reads an SVG or PNG file, or throws an error of the kind `Format`.
    static std::shared_ptr<Sprite> Decode(std::string_view bytes);

    static void Describe(TypeBuilder<Sprite>& type);

    /// In canvas units: the size that the file states.
    Vector2 Size() const { return size_; }
    const SliceBorder& Border() const { return border_; }

    /// The picture at about `scale` pixels a unit. A PNG is only ever made smaller.
    Bitmap Rasterize(float scale) const;

    /// Beyond this scale `Rasterize` adds no detail.
    float MaxScale() const;

    /// Never given to another sprite, unlike an address.
    std::uint64_t Id() const { return id_; }

private:
    static std::uint64_t NextId();

    std::variant<Bitmap, Svg> picture_;
    Vector2 size_;
    SliceBorder border_;
    std::uint64_t id_ = NextId();
};

} // namespace Engine
