#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Eight bits a channel. The colour is premultiplied by alpha, so filtering and blending leave no dark fringes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    constexpr bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Rows run from the top down, as in image files.
class Bitmap {
public:
    /// The longest side that is decoded or rasterised.
    static constexpr int MaxSide = 4096;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    /// Reads a PNG or JPEG file. Nothing if it is corrupt, of another format or larger than `MaxSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// Writes a PNG file, or throws an error of the kind `Io`. Meant for opaque pictures such as screenshots.
    void SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel* Row(int y) { return reinterpret_cast<Pixel*>(bytes_.data()) + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* Row(int y) const {
        return reinterpret_cast<const Pixel*>(bytes_.data()) + static_cast<std::ptrdiff_t>(y) * width_;
    }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> bytes_; ///< Bytes are cleared in one go in unoptimised builds too; pixels are not.
};

} // namespace Engine
