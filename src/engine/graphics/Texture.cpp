/*
 * Keeps a picture's pixels and remembers, as one range that grows until it is taken, which rows
 * were handed out for editing.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

namespace Engine {
Texture::Texture(Bitmap pixels, Shrinking shrinking) : pixels_(std::move(pixels)), shrinking_(shrinking) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

Bitmap& Texture::Edit(Rows rows) {
    // Edits of rows 2 to 5 and 10 to 12 merge into 2 to 12.
    if (edited_.first < edited_.last)
        rows = {std::min(rows.first, edited_.first), std::max(rows.last, edited_.last)};
    edited_ = rows;
    return pixels_;
}

Texture::Rows Texture::TakeEdits() {
    return std::exchange(edited_, {});
}

} // namespace Engine
