/*
 * Holds pictures as rows of RGBA pixels with premultiplied alpha, and converts them from PNG or
 * JPEG data and to PNG files. Decode checks the headers and structure of the data itself, lets
 * SDL_image decode it, and has TakeSurface turn the result into a Bitmap. Data that is refused or
 * cannot be decoded gives an empty optional, while a failed save throws.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/graphics/Surface.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>

namespace Engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// A big-endian number; bytes past the end count as 0.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    // The bytes 01 02 give 258. The cast to an unsigned byte keeps values from 0x80 up from being
    // sign-extended.
    for (std::size_t i = offset; i < offset + length; ++i)
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    return number;
}

bool Fits(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Bitmap::MaxSide && height <= Bitmap::MaxSide;
}

// The headers are read before the decoders see them: a file of a few bytes can claim gigabytes of pixels.

bool IsPngThatFits(std::string_view bytes) {
    // The length is given because the text contains zeros, at which it would otherwise end. It
    // covers the signature and the length and name of the first chunk, so the width follows at 16
    // and the height at 20.
    constexpr std::string_view Start("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    if (!bytes.starts_with(Start) || !Fits(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4)))
        return false;

    // The decoder does not notice the end of the file, and would work through a chunk that claims gigabytes.
    constexpr std::size_t ChunkFrame = 12; // its length, name and checksum
    // Walks from chunk to chunk by their claimed lengths: the header chunk at 8 holds 13 bytes, so
    // the next one is at 33. A length that leads past the end stops the walk, and the file is
    // refused.
    for (std::size_t at = 8; at + ChunkFrame <= bytes.size(); at += ChunkFrame + NumberAt(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND")
            return NumberAt(bytes, at, 4) == 0;
    }
    return false;
}

/// A scan of a few bytes makes the decoder pass over the whole picture. Encoders write about ten.
bool HasFewScans(std::string_view bytes) {
    constexpr int MaxScans = 100;
    int scans = 0;
    // Counts the marker wherever its two bytes occur, even inside a note, so the count can be too
    // high but not too low.
    for (std::size_t at = 0; (at = bytes.find("\xFF\xDA", at)) != std::string_view::npos; ++at)
        ++scans;
    return scans <= MaxScans;
}

// Steps over tables and notes until the frame header gives the size. Any other marker before it,
// such as the start of a scan, refuses the file. Past the end NumberAt gives 0, which is no
// marker, so the loop ends there.
bool IsJpegThatFits(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8") || !HasFewScans(bytes))
        return false;
    for (std::size_t at = 2; NumberAt(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = NumberAt(bytes, at + 1, 1);
        // After the marker come two bytes of length and one of precision, then the height at 5 and
        // the width at 7.
        if (marker >= 0xC0 && marker <= 0xC2) // the frame header
            return Fits(NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2));
        const bool isTableOrNote = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
        if (!isTableOrNote)
            return false;
        // A repeated 0xFF is padding and is skipped singly. Otherwise the length counts its own
        // two bytes but not the marker: FF E0 00 10 moves on by 18. Even a length of 0 moves
        // forward.
        at += marker == 0xFF ? 1 : 2 + NumberAt(bytes, at + 2, 2);
    }
    return false;
}

} // namespace

// Multiplies the colour by alpha before rounding. Red 1, green 0.5 and alpha 0.5 give 128, 64 and
// 128. Channels are clamped to 1, so none exceeds the alpha.
Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * alpha));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Starts out transparent, with all bytes 0. The sides are widened before they are multiplied, so
// the product does not overflow an int.
Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height),
      bytes_(sizeof(Pixel) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = IsPngThatFits(bytes);
    if (!isPng && !IsJpegThatFits(bytes))
        return std::nullopt;
    // Reads the caller's bytes in place. The loaders below do not close the stream; its owner
    // does.
    const StreamPtr stream(SDL_RWFromConstMem(bytes.data(), Truncate(static_cast<double>(bytes.size()))), SDL_RWclose);
    return Detail::TakeSurface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixels and does not free them. SDL asks for a pointer to non-const,
    // hence the cast.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Row(0)), width_, height_, 32,
                                                                width_ * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(ErrorKind::Io, "Cannot write " + path + ": " + SDL_GetError());
}

// Each pixel is the mean of a block of 2 x 2. Odd sides are rounded up and their last row or
// column counts twice: a width of 5 becomes 3, and the last pixel reads column 4 for both left and
// right. A side of 1 stays 1.
Bitmap Bitmap::Halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, height_ - 1));
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width_ - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2, not 1.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.Row(y)[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

std::optional<Bitmap> Detail::TakeSurface(SDL_Surface* decoded) {
    // Takes ownership at once, so the surface is freed on every way out. A null from a failed
    // decoder is allowed.
    const SurfacePtr owner(decoded, SDL_FreeSurface);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0)
        return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // SDL premultiplies this one format only. Alpha is its last byte too, and the other three are treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    // The source rows may be padded, so their pitch is passed on; the bitmap's rows follow each
    // other without gaps.
    if (SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                             SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), rgba->w * 4) != 0)
        return std::nullopt;
    return bitmap;
}

} // namespace Engine
