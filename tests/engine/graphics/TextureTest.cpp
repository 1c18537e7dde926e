/*
 * Builds small PNG, JPEG and SVG files in memory, so that each test knows the pixels to expect
 * without files on disk. Texture tests pass encoded bytes to Texture::Decode, whose result tests
 * false for input it refuses. Sprite tests go through Sprite::Decode, which throws Error instead,
 * and then draw at a scale with Rasterize. The tests share no state.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Error.h"
#include "engine/graphics/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

enum class FileType { Png, Jpeg };

/// A file of one colour, given with straight alpha.
std::string Encode(FileType type, int width, int height, SDL_Color color) {
    // The stream writes straight into the string's memory, which caps a file at 65536 bytes.
    // Passing 0 to the save calls keeps the stream open, so its position can still be read as the
    // file's length before it is closed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    std::string bytes(1 << 16, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(type == FileType::Png ? IMG_SavePNG_RW(surface, stream, 0) : IMG_SaveJPG_RW(surface, stream, 0, 95), 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

// Passing attributes replaces the default size altogether, so an empty string gives a root without
// width or height.
std::string SvgOf(const std::string& content, const std::string& attributes = R"(width="64" height="64")") {
    return "<svg " + attributes + ">" + content + "</svg>";
}

TEST(Texture, DecodesEachFormatToPremultipliedPixels) {
    const auto png = Texture::Decode(Encode(FileType::Png, 5, 3, {255, 0, 100, 51}));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Size(), (Vector2{5, 3}));
    // The last pixel of the last row. Alpha 51 is a fifth of 255, so red 255 becomes 51 and blue
    // 100 becomes 20.
    EXPECT_EQ(png->Pixels().Row(2)[4], (Pixel{51, 0, 20, 51}));

    const auto jpeg = Texture::Decode(Encode(FileType::Jpeg, 20, 10, {200, 0, 0, 255}));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Size(), (Vector2{20, 10}));
    EXPECT_NEAR(jpeg->Pixels().Row(9)[19].r, 200, 3);
}

TEST(Texture, RefusesWhatIsCorruptOrTooLarge) {
    const std::string png = Encode(FileType::Png, 64, 64, {});
    std::string manyScans = Encode(FileType::Jpeg, 8, 8, {});
    // FF DA starts a JPEG scan. The copied piece runs up to the two-byte end marker, and 1000 more
    // copies leave a small file that asks for 1001 decoding passes.
    const std::size_t scanStart = manyScans.find("\xFF\xDA");
    const std::string scan = manyScans.substr(scanStart, manyScans.size() - 2 - scanStart);
    for (int i = 0; i < 1000; ++i)
        manyScans.insert(scanStart, scan);
    // The sizes are one past MaxSide, once in width and once in height. The last 12 bytes of a PNG
    // are its end chunk, so the odd chunk, which claims 0x7FFFFFFF bytes, lands just before it.
    // The gradient's 1e380 exceeds a double's range.
    const std::string refused[] = {
        manyScans,
        "",
        "<html>Not found</html>",
        png.substr(0, 20),
        png.substr(0, png.size() / 2),
        Encode(FileType::Jpeg, 8, 8, {}).substr(0, 170),
        Encode(FileType::Png, Bitmap::MaxSide + 1, 1, {}),
        Encode(FileType::Jpeg, 1, Bitmap::MaxSide + 1, {}),
        png.substr(0, png.size() - 12) + "\x7F\xFF\xFF\xFFjuNK" + png.substr(png.size() - 12),
        SvgOf(R"svg(<linearGradient id="a" y2="1e380"><stop/></linearGradient><circle r="9" fill="url(#a)"/>)svg"),
    };
    // The loop variable must stay a reference: subtracting the array from its address gives the
    // index of the failing case.
    for (const std::string& bytes : refused)
        EXPECT_FALSE(Texture::Decode(bytes)) << &bytes - refused;
}

TEST(Sprite, ReadsTheViewBoxAndThePaintOfAnSvgsRoot) {
    const std::string file = "<?xml version='1.0'?>" + SvgOf(R"(<rect x="10" y="10" width="8" height="2"/>)",
                                                             "stroke-width='3' fill='#00f' viewBox='10,10,8,4'");
    // With no width or height, the size comes from the view box. The rectangle fills its upper two
    // rows in the root's blue, and the lower two stay transparent.
    const Bitmap pixels = Sprite::Decode(file)->Rasterize(1);
    ASSERT_EQ(std::pair(pixels.Width(), pixels.Height()), std::pair(8, 4));
    EXPECT_EQ(pixels.Row(0)[7], (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixels.Row(3)[7], Pixel{});
}

TEST(Sprite, RasterisesAnSvgRightUpToItsEdgesAtAnyScale) {
    const auto sprite = Sprite::Decode(
        SvgOf(R"(<rect width="30" height="70" fill="#fff"/>)", R"(width="30px" height="70px" data-slice="1 2 3 4")"));
    EXPECT_EQ(sprite->Border(), (SliceBorder{1, 2, 3, 4}));
    // 30 and 70 times 0.71 are 21.3 and 49.7, rounded to 21 and 50. Unless the drawing is
    // stretched to the rounded size, the last row is only 70 percent covered, with alpha near 178.
    const Bitmap pixels = sprite->Rasterize(0.71F);
    ASSERT_EQ(std::pair(pixels.Width(), pixels.Height()), std::pair(21, 50));
    EXPECT_GE(pixels.Row(49)[20].a, 250);
}

TEST(Sprite, ShrinksAPngButNeverGrowsIt) {
    const auto sprite = Sprite::Decode(Encode(FileType::Png, 65, 65, {9, 9, 9, 255}));
    EXPECT_EQ(sprite->Rasterize(3).Width(), 65);
    // 65 times 0.2 is 13, but 17 is expected: halving with rounding up goes 65, 33, 17, and once
    // more would give 9, too small.
    EXPECT_EQ(sprite->Rasterize(0.2F).Width(), 17);
    EXPECT_EQ(sprite->Rasterize(0.2F).Row(16)[16], (Pixel{9, 9, 9, 255}));
}

TEST(Sprite, ThrowsForABrokenFileOrBorder) {
    for (const std::string& bytes : {std::string("text"), std::string("<svg width='8' height='8'><rect"), SvgOf("", ""),
                                     SvgOf("", "width='1e30' height='nan'")})
        EXPECT_THROW(Sprite::Decode(bytes), Error) << bytes;
    // Too few numbers, a pair of borders that adds up to 10 on a side of 8, and a negative border.
    for (const std::string slice : {"1 2 3", "5 0 5 0", "-1 0 0 0"})
        EXPECT_THROW(Sprite::Decode(SvgOf("", "width='8' height='8' data-slice='" + slice + "'")), Error) << slice;
}

} // namespace
} // namespace Engine
