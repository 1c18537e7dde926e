/*
 * Paints through a draw list into an offscreen window, captures the frame and checks its pixels,
 * from blending and clipping to sprites, fills, text and PNG files. The test's painter is
 * subscribed to the screen's drawing event, and capturing the window gives the picture that the
 * lookups then read. The death test opens windows in child processes with a stripped environment,
 * to see which error a failed start reports.
 */
#include "engine/desktop/Window.h"

#include "engine/base/Error.h"
#include "engine/base/Slot.h"
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/DrawText.h"
#include "engine/graphics/Screen.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Rect Whole{0, 0, 100, 100};

std::shared_ptr<Sprite> SpriteOf(const std::string& shapes) {
    return Sprite::Decode("<svg width='20' height='20'>" + shapes + "</svg>");
}

class WindowTest : public testing::Test {
protected:
    /// Paints on white.
    void Paint(const std::function<void(DrawList&)>& paint) {
        Screen& screen = Slot<Screen>();
        screen.background = {};
        // A test may paint several times; without this the painters of earlier calls would stay
        // subscribed and draw as well.
        screen.drawing.Clear();
        screen.drawing.Subscribe([paint](DrawList& list) { paint(list); });
        picture = window.Capture();
    }

    /// With y up.
    Pixel At(int x, int y) const { return picture.Row(picture.Height() - 1 - y)[x]; }

    auto Count(const std::function<bool(Pixel)>& matches) const {
        // Row(Height()) is the end just past the last row, so the rows are walked as one run of
        // pixels.
        return std::count_if(picture.Row(0), picture.Row(picture.Height()), matches);
    }

    // Declared before the window, so it is built first and destroyed last, and the slots outlive
    // the window.
    SlotTable slots;
    Window window{{.width = 100, .height = 100, .offscreen = true}};
    Bitmap picture;
};

TEST_F(WindowTest, PaintsUprightInOrderBlendedAndClipped) {
    const auto redOverBlue =
        SpriteOf("<rect width='20' height='20' fill='#00f'/><rect width='20' height='10' fill='#f00'/>");
    Paint([&](DrawList& list) {
        DrawSprite(list, redOverBlue.get(), {0, 0, 50, 100}, {});
        DrawTexture(list, std::make_shared<Texture>(redOverBlue->Rasterize(1)), {50, 0, 50, 100}, {});
        list.SetClip({10, 10, 20, 20});
        DrawSprite(list, nullptr, Whole, {}, {.color = {0, 1, 0, 0.2F}});
    });
    EXPECT_EQ(At(0, 99), Red);
    EXPECT_EQ(At(99, 99), Red);
    EXPECT_EQ(At(0, 0), Blue);
    EXPECT_EQ(At(99, 0), Blue);
    // Green at alpha 0.2 over blue gives 0.2 * 255 = 51 green and 0.8 * 255 = 204 blue.
    EXPECT_EQ(At(10, 10), (Pixel{0, 51, 204, 255}));
    EXPECT_EQ(Count([](Pixel p) { return p.g > 0; }), 20 * 20);
}

TEST_F(WindowTest, TurnedSpritesHaveSmoothEdgesAndNoDarkFringe) {
    const Transform2D turned = Transform2D::From({50, 50}, 20);
    Paint([&](DrawList& list) { DrawSprite(list, nullptr, {-25, -25, 50, 50}, turned, {.color = {0, 0, 0}}); });
    // The outline is 200 pixels long, so edges that are blended leave well over a hundred greys,
    // while the pixels darker than half still add up to the area of 2500.
    EXPECT_GT(Count([](Pixel p) { return p.r > 20 && p.r < 235; }), 120);
    EXPECT_NEAR(static_cast<double>(Count([](Pixel p) { return p.r < 128; })), 50 * 50, 10);

    const auto disc = SpriteOf("<circle cx='10' cy='10' r='8' fill='#fff'/>");
    Paint([&](DrawList& list) { DrawSprite(list, disc.get(), {-33, -33, 66, 66}, turned); });
    // White on white must vanish. Transparent black texels mixed in by filtering would show as
    // darker pixels along the edge.
    EXPECT_EQ(Count([](Pixel p) { return p.r < 253; }), 0);
}

TEST_F(WindowTest, ASpriteIsSharpAtWhateverSizeTheScreenTakes) {
    const auto half = SpriteOf("<rect width='10' height='20' fill='#f00'/>");
    for (const int side : {10, 40, 160}) {
        const Vector2 size{static_cast<float>(side), static_cast<float>(side)};
        Slot<Screen>().SetSize(size);
        Paint([&](DrawList& list) { DrawSprite(list, half.get(), Rect::FromCorners({}, size), {}); });
        ASSERT_EQ(picture.Width(), side);
        // At side 10 the edge lies between x = 4 and x = 5. A picture stretched from one fixed
        // size could blur across it.
        EXPECT_EQ(At(side / 2 - 1, 1), Red) << side;
        EXPECT_EQ(At(side / 2, 1), White) << side;
    }
}

TEST_F(WindowTest, FillsGrowFromTheirOwnSide) {
    // The quarters in reading order.
    const std::tuple<FillMethod, float, std::string> cases[] = {
        {FillMethod::FromLeft, 0.5F, "#.#."},   {FillMethod::FromRight, 0.5F, ".#.#"},
        {FillMethod::FromBottom, 0.5F, "..##"}, {FillMethod::FromTop, 0.5F, "##.."},
        {FillMethod::Clockwise, 0.75F, ".###"}, {FillMethod::CounterClockwise, 0.25F, "#..."},
        {FillMethod::Clockwise, 7.0F, "####"},
    };
    // Clockwise starts at the top: 0.75 covers upper right, lower right and lower left, so the
    // upper left stays empty. An amount of 7 counts as full.
    for (const auto& [fill, amount, expected] : cases) {
        const SpritePaint paint{.color = {1, 0, 0}, .fill = fill, .fillAmount = amount};
        Paint([&](DrawList& list) { DrawSprite(list, nullptr, Whole, {}, paint); });
        std::string quarters;
        for (const Pixel corner : {At(1, 98), At(98, 98), At(1, 1), At(98, 1)})
            quarters += corner == Red ? '#' : '.';
        EXPECT_EQ(quarters, expected);
    }
}

TEST_F(WindowTest, TextLiesOverItsOutlineOverItsShadow) {
    Paint([](DrawList& list) { DrawSprite(list, nullptr, Whole, {}); }); // so that the glyphs join a page in use
    TextLayout text;
    text.Build("<color=#F00>I", {.size = 60, .bold = true, .richText = true, .horizontal = HorizontalAlignment::Center},
               Whole);
    Paint([&](DrawList& list) {
        DrawText(list, text, {},
                 {.outlineWidth = 4, .outlineColor = {0, 0, 1}, .shadowOffset = {0, -8}, .shadowColor = {0, 0, 0}});
    });
    const int baseline = static_cast<int>(text.Lines()[0].baseline);
    EXPECT_EQ(At(50, baseline + 2), Red);
    EXPECT_EQ(At(50, baseline - 2), Blue);
    // The outline reaches 4 below the baseline and the shadow is the letter moved down by 8, so -8
    // is bare shadow; -15 is beyond even 8 + 4.
    EXPECT_EQ(At(50, baseline - 8), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(50, baseline - 15), White);
}

TEST_F(WindowTest, AScreenshotReadsBackAsItWasDrawn) {
    Paint([](DrawList& list) { DrawSprite(list, nullptr, {0, 0, 30, 10}, {}, {.color = {1, 0, 0}}); });
    const std::string path = testing::TempDir() + "screenshot-" + std::to_string(getpid()) + ".png";
    picture.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    const std::optional<Bitmap> read = Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    // Removed before the assertion, which would otherwise leave the test and the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::equal(read->Row(0), read->Row(read->Height()), picture.Row(0), picture.Row(100)));
    EXPECT_THROW(picture.SavePng("/no/such/folder/shot.png"), Error);
}

/// Opens a window in a process of its own, whose environment it may spoil.
[[noreturn]] void OpenWith(const char* variable, const char* value) {
    // SDL could find a working display through one of these, so they go before the variable under
    // test is set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    setenv(variable, value, 1);
    try {
        const SlotTable slots;
        const Window window;
    } catch (const Error& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(WindowDeathTest, SaysWhatIsMissing) {
    EXPECT_EXIT(OpenWith("DISPLAY", ""), testing::ExitedWithCode(1), "there is no display");
    EXPECT_EXIT(OpenWith("SDL_VIDEODRIVER", "dummy"), testing::ExitedWithCode(1), "OpenGL ES 3");
}

} // namespace
} // namespace Engine
