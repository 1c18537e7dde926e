#include "engine/graphics/Texture.h"

#include "engine/graphics/Svg.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t MaxSvgBytes = 32 * 1024;
constexpr float MaxSvgSide = 512;

std::optional<Bitmap> DecodeSvg(std::string_view bytes) {
    // The work grows with shapes times pixels, and a single dashed line can ask for billions of dashes.
    if (bytes.size() > MaxSvgBytes || bytes.find("stroke-dasharray") != std::string_view::npos)
        return std::nullopt;
    const std::optional<Svg> svg = Svg::Parse(bytes);
    if (!svg)
        return std::nullopt;
    const Vector2 size = svg->Size() * std::min(1.0F, MaxSvgSide / std::max(svg->Size().x, svg->Size().y));
    return svg->Rasterize(std::max(1, static_cast<int>(size.x + 0.5F)), std::max(1, static_cast<int>(size.y + 0.5F)));
}

} // namespace

Texture::Texture(Bitmap pixels, Shrinking shrinking) : pixels_(std::move(pixels)), shrinking_(shrinking) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (!pixels)
        pixels = DecodeSvg(bytes);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

Bitmap& Texture::Edit(Rows rows) {
    if (edited_.first < edited_.last)
        rows = {std::min(rows.first, edited_.first), std::max(rows.last, edited_.last)};
    edited_ = rows;
    return pixels_;
}

Texture::Rows Texture::TakeEdits() {
    return std::exchange(edited_, {});
}

} // namespace Engine
