#pragma once

#include "engine/graphics/Texture.h"

#include <unordered_map>

namespace Engine {

/// A slot that keeps rasterised sprites and glyphs on a few shared textures, so that a whole screen is drawn in a
/// batch or two.
///
/// Over its budget it forgets everything and starts on new textures. Draw lists share the old ones, and so stay right;
/// only an `Entry` must not be kept past the next `Add`.
class Atlas {
public:
    struct Key {
        enum class Kind { White, Sprite, Glyph } kind;
        std::uint64_t source = 0;
        std::uint64_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<Texture> texture;
        Rect uv;  ///< From the lower left corner of the picture; the height is negative, as rows run downwards.
        Rect box; ///< Whatever the caller gave to `Add`.
    };

    static constexpr int PageSide = 2048;
    static constexpr std::size_t PixelBudget = 24 << 20;

    const Entry* Find(const Key& key) const;
    const Entry& Add(const Key& key, Bitmap pixels, Rect box = {});

    /// An opaque white patch, for plain shapes.
    const Entry& White();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A strip of a page that is filled from the left with pictures of about its height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        int top;
        int height;
        int used;
    };

    Shelf& ShelfFor(int width, int height);
    std::shared_ptr<Texture> NewTexture(Bitmap pixels);

    std::unordered_map<Key, Entry, Hash> entries_;
    std::vector<Shelf> shelves_;
    std::size_t pixelCount_ = 0;
};

} // namespace Engine
