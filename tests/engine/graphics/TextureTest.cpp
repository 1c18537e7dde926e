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

std::string SvgOf(const std::string& content, const std::string& attributes = R"(width="64" height="64")") {
    return "<svg " + attributes + ">" + content + "</svg>";
}

TEST(Texture, DecodesEachFormatToPremultipliedPixels) {
    const auto png = Texture::Decode(Encode(FileType::Png, 5, 3, {255, 0, 100, 51}));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Size(), (Vector2{5, 3}));
    EXPECT_EQ(png->Pixels().Row(2)[4], (Pixel{51, 0, 20, 51}));

    const auto jpeg = Texture::Decode(Encode(FileType::Jpeg, 20, 10, {200, 0, 0, 255}));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Size(), (Vector2{20, 10}));
    EXPECT_NEAR(jpeg->Pixels().Row(9)[19].r, 200, 3);

    const auto svg =
        Texture::Decode("<?xml version='1.0'?>" + SvgOf(R"(<rect x="10" y="10" width="8" height="2"/>)",
                                                        "stroke-width='3' fill='#00f' viewBox='10,10,8,4'"));
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Size(), (Vector2{8, 4}));
    EXPECT_EQ(svg->Pixels().Row(0)[7], (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(svg->Pixels().Row(3)[7], Pixel{});
}

TEST(Texture, RefusesWhatIsCorruptOrTooLarge) {
    const std::string png = Encode(FileType::Png, 64, 64, {});
    const std::string refused[] = {
        "",
        "<html>Not found</html>",
        png.substr(0, 20),
        png.substr(0, png.size() / 2),
        Encode(FileType::Jpeg, 8, 8, {}).substr(0, 170),
        Encode(FileType::Png, Bitmap::MaxSide + 1, 1, {}),
        Encode(FileType::Jpeg, 1, Bitmap::MaxSide + 1, {}),
        R"(<svg width="8" height="8"><rect)",
        SvgOf("", ""),
        SvgOf("", R"(width="1e30" height="nan")"),
    };
    for (const std::string& bytes : refused)
        EXPECT_FALSE(Texture::Decode(bytes)) << &bytes - refused;
}

TEST(Texture, BoundsTheWorkThatAnSvgCanAskFor) {
    const std::string line = R"(<path d="M0 0 L60 60" stroke="red" )";
    const std::string hostile[] = {
        SvgOf("", R"(width="900000" height="900000")"),
        SvgOf(R"(<svg width="900000" height="900000"></svg>)"),
        SvgOf(R"svg(<linearGradient id="a" xlink:href="#a"/><rect width="9" height="9" fill="url(#a)"/>)svg"),
        SvgOf(R"(<path d="M0 0 H1e9" stroke="red" stroke-dasharray="1 1"/>)"),
        SvgOf(line + R"(stroke-width="1e12" stroke-linecap="round"/>)"),
        SvgOf(R"(<path d="M0 0 C1e38 1e38 -1e38 1e38 9 9 A1e99 0 0 0 0 1 1 Z"/>)"),
        SvgOf(R"svg(<rect width="9" height="9" fill="rgb(1%" transform="matrix(1 2 3 4 5 6 7 8) scale("/>)svg"),
    };
    for (const std::string& bytes : hostile) {
        const auto texture = Texture::Decode(bytes);
        EXPECT_TRUE(!texture || std::max(texture->Width(), texture->Height()) <= 512) << bytes;
    }
}

TEST(Sprite, RasterisesAnSvgRightUpToItsEdgesAtAnyScale) {
    const auto sprite = Sprite::Decode(
        SvgOf(R"(<rect width="30" height="70" fill="#fff"/>)", R"(width="30px" height="70px" data-slice="1 2 3 4")"));
    EXPECT_EQ(sprite->Border(), (SliceBorder{1, 2, 3, 4}));
    const Bitmap pixels = sprite->Rasterize(0.71F);
    ASSERT_EQ(std::pair(pixels.Width(), pixels.Height()), std::pair(21, 50));
    EXPECT_GE(pixels.Row(49)[20].a, 250);
}

TEST(Sprite, ShrinksAPngButNeverGrowsIt) {
    const auto sprite = Sprite::Decode(Encode(FileType::Png, 65, 65, {9, 9, 9, 255}));
    EXPECT_EQ(sprite->Rasterize(3).Width(), 65);
    EXPECT_EQ(sprite->Rasterize(0.2F).Width(), 17);
    EXPECT_EQ(sprite->Rasterize(0.2F).Row(16)[16], (Pixel{9, 9, 9, 255}));
}

TEST(Sprite, ThrowsForABrokenFileOrBorder) {
    EXPECT_THROW(Sprite::Decode("text"), Error);
    for (const std::string slice : {"1 2 3", "5 0 5 0", "-1 0 0 0"})
        EXPECT_THROW(Sprite::Decode(SvgOf("", "width='8' height='8' data-slice='" + slice + "'")), Error) << slice;
}

} // namespace
} // namespace Engine
