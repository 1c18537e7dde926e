/*
 * Packs small pictures onto shared pages and remembers under a key where each one lies. A caller
 * asks Find first and calls Add on a miss; Add picks a shelf, copies the pixels with a border and
 * stores the texture coordinates. Shelves are stacked down a page, and a new page starts when the
 * newest one has no height left. Large pictures get a texture of their own.
 */
#include "engine/graphics/Atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int LargestShared = Atlas::PageSide / 4;
constexpr int ShelfStep = 8;

/// Copies `from` with its edge repeated once all round, so that filtering never reaches a neighbour.
void CopyWithGutter(const Bitmap& from, Bitmap& to, int left, int top) {
    // Takes up two pixels more than the picture each way, and needs a picture of at least one
    // pixel. Rows -1 and Height() are clamped to the nearest real row.
    const int width = from.Width();
    for (int y = -1; y <= from.Height(); ++y) {
        const Pixel* source = from.Row(std::clamp(y, 0, from.Height() - 1));
        Pixel* target = to.Row(top + 1 + y) + left;
        target[0] = source[0];
        std::copy_n(source, width, target + 1);
        target[width + 1] = source[width - 1];
    }
}

} // namespace

std::size_t Atlas::Hash::operator()(const Key& key) const {
    // Times 3 leaves room for the three kinds, 0 to 2. All fields that equality compares go in.
    return (key.source * 0x9E3779B97F4A7C15U + key.variant) * 3 + static_cast<std::size_t>(key.kind);
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::Add(const Key& key, Bitmap pixels, Rect box) {
    // Checked before adding, so the total may pass the budget once. Six full pages are exactly the
    // budget; a seventh exceeds it, and the next Add starts afresh.
    if (pixelCount_ > PixelBudget)
        *this = {};

    const int width = pixels.Width();
    const int height = pixels.Height();
    if (width > LargestShared || height > LargestShared)
        return entries_[key] = {NewTexture(std::move(pixels)), {0, 1, 1, -1}, box};

    Shelf& shelf = ShelfFor(width + 2, height + 2);
    CopyWithGutter(pixels, shelf.page->Edit({shelf.top, shelf.top + height + 2}), shelf.used, shelf.top);
    const auto share = [](int count) { return static_cast<float>(count) / PageSide; };
    // Leaves the border out and starts at the bottom row. A picture of 10 x 20 at the start of a
    // page gets x 1, y 21, width 10 and height -20, each divided by 2048, and the shelf is then
    // used up to 12.
    const Rect uv{share(shelf.used + 1), share(shelf.top + 1 + height), share(width), share(-height)};
    shelf.used += width + 2;
    return entries_[key] = {shelf.page, uv, box};
}

const Atlas::Entry& Atlas::White() {
    // Looked up each time, because Add may have forgotten the patch along with everything else.
    constexpr Key WhiteKey{Key::Kind::White};
    if (const Entry* entry = Find(WhiteKey))
        return *entry;
    Bitmap white(1, 1);
    *white.Row(0) = Pixel::From({});
    return Add(WhiteKey, std::move(white));
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounded up to a multiple of 8 so that similar heights share a shelf. A height of 22 becomes
    // 24 and accepts shelves from 24 to 36; a taller shelf would waste too much space.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.height <= height + height / 2 && shelf.used + width <= PageSide)
            return shelf;
    }
    // With no shelves yet, `top` is the page's full height, so the test below fails and a new page
    // is made without reading `back()`.
    const int top = shelves_.empty() ? PageSide : shelves_.back().top + shelves_.back().height;
    if (top + height <= PageSide)
        return shelves_.emplace_back(Shelf{shelves_.back().page, top, height, 0});
    return shelves_.emplace_back(Shelf{NewTexture(Bitmap(PageSide, PageSide)), 0, height, 0});
}

std::shared_ptr<Texture> Atlas::NewTexture(Bitmap pixels) {
    pixelCount_ += static_cast<std::size_t>(pixels.Width() * pixels.Height());
    return std::make_shared<Texture>(std::move(pixels), Texture::Shrinking::Never);
}

} // namespace Engine
