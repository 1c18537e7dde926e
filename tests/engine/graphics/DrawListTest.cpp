/*
 * Fills a draw list without a window and inspects its vertices, indices and batches, then tests
 * the atlas on its own. Drawing calls append geometry to the list; consecutive calls share a batch
 * until the clip or the texture changes, and a call that cannot show anything adds no batch.
 */
#include "engine/graphics/DrawList.h"

#include "engine/base/Slot.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/DrawText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Engine {
namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Clear({500, 500}); }

    std::set<float> Coordinates(int axis) const {
        std::set<float> values;
        // A set merges the edges that neighbouring pieces share, so a sliced sprite of three
        // columns yields four x values. Rounding absorbs float error.
        for (const DrawVertex& vertex : list.Vertices())
            values.insert(std::round(vertex.position[axis]));
        return values;
    }

    static std::shared_ptr<Sprite> SlicedAt(const std::string& border) {
        return Sprite::Decode("<svg width='100' height='100' data-slice='" + border + "'></svg>");
    }

    SlotTable slots;
    DrawList list;
};

TEST_F(DrawListTest, SpritesShapesAndTextShareABatchUntilTheClipOrTextureChanges) {
    TextLayout text;
    text.Build("Hello", {}, {0, 0, 200, 50});
    DrawSprite(list, SlicedAt("9 9 9 9").get(), {0, 0, 200, 50}, {});
    DrawText(list, text, {}, {.outlineWidth = 2, .shadowOffset = {0, -2}});
    DrawSprite(list, nullptr, {0, 0, 5, 5}, {});
    EXPECT_EQ(list.Batches().size(), 1U);

    list.SetClip({0, 0, 100, 100});
    DrawSprite(list, nullptr, {0, 0, 5, 5}, {});
    DrawTexture(list, std::make_shared<Texture>(Bitmap(1, 1)), {0, 0, 5, 5}, {});
    ASSERT_EQ(list.Batches().size(), 3U);
    // The last batch must end exactly where the indices end, or some of them would belong to no
    // batch.
    EXPECT_EQ(list.Batches()[2].firstIndex + list.Batches()[2].indexCount, list.Indices().size());
}

TEST_F(DrawListTest, SkipsWhatCannotShow) {
    const Rect rect{0, 0, 10, 10};
    DrawSprite(list, nullptr, rect, Transform2D::From({600, 0}));
    DrawSprite(list, nullptr, rect, Transform2D::From({5, 5}, 0, {0, 0}));
    DrawSprite(list, nullptr, rect, Transform2D::From({std::numeric_limits<float>::quiet_NaN(), 0}));
    DrawSprite(list, nullptr, {20, 20, -10, 10}, {});
    DrawSprite(list, nullptr, rect, {}, {.color = {1, 1, 1, 0}});
    DrawSprite(list, nullptr, rect, {}, {.fill = FillMethod::Clockwise, .fillAmount = 0});
    // A null sprite draws a plain rectangle, but a null texture draws nothing.
    DrawTexture(list, nullptr, rect, {});
    EXPECT_TRUE(list.Batches().empty());
}

TEST_F(DrawListTest, ABorderKeepsItsSizeOrElseItsShape) {
    // The border reads left, top, right, bottom, with y up: 10 20 30 40 at 300 x 200 cuts x at 10
    // and 270, y at 40 and 180. At height 30 the 60 of top and bottom do not fit, so the borders
    // are halved to 5, 10, 15 and 20. With 50 0 50 0 at height 40 they shrink like the picture, by
    // 40 / 100, to 20.
    const struct {
        const char* border;
        Vector2 size;
        SpritePaint paint;
        std::set<float> x;
        std::set<float> y;
    } cases[] = {
        {"10 20 30 40", {300, 200}, {}, {0, 10, 270, 300}, {0, 40, 180, 200}},
        {"10 20 30 40", {300, 200}, {.borderScale = 2}, {0, 20, 240, 300}, {0, 80, 160, 200}},
        {"10 20 30 40", {300, 200}, {.borderScale = 0}, {0, 300}, {0, 200}},
        {"10 20 30 40", {300, 30}, {}, {0, 5, 285, 300}, {0, 20, 30}},
        {"50 0 50 0", {300, 40}, {}, {0, 20, 280, 300}, {0, 40}},
        {"50 0 50 0", {300, 40}, {.fill = FillMethod::FromRight, .fillAmount = 0.5F}, {150, 280, 300}, {0, 40}},
    };
    for (const auto& c : cases) {
        list.Clear({500, 500});
        DrawSprite(list, SlicedAt(c.border).get(), Rect::FromCorners({}, c.size), {}, c.paint);
        EXPECT_EQ(Coordinates(0), c.x) << &c - cases;
        EXPECT_EQ(Coordinates(1), c.y) << &c - cases;
    }
}

TEST_F(DrawListTest, TheAtlasKeepsPicturesApartAndStartsAfreshOverItsBudget) {
    Atlas atlas;
    const auto key = [](int i) { return Atlas::Key{Atlas::Key::Kind::Sprite, static_cast<std::uint64_t>(i)}; };
    const auto mark = [](int i) { return Pixel{static_cast<std::uint8_t>(i), 0, 0, 255}; };
    constexpr int Count = 200;
    for (int i = 0; i < Count; ++i) {
        // The sizes vary with i from 1 x 1 upwards, and the colour mark is unique because Count
        // stays below 256.
        Bitmap pixels(1 + i * 37 % 400, 1 + i * 53 % 300);
        std::fill(pixels.Row(0), pixels.Row(pixels.Height()), mark(i));
        atlas.Add(key(i), std::move(pixels));
    }
    for (int i = 0; i < Count; ++i) {
        // Half a pixel outside two opposite corners: as far as filtering reaches.
        const Atlas::Entry& entry = *atlas.Find(key(i));
        for (const Vector2 at : {entry.uv.Min() * Atlas::PageSide + Vector2{-0.5F, 0.5F},
                                 entry.uv.Max() * Atlas::PageSide + Vector2{0.5F, -0.5F}})
            ASSERT_EQ(entry.texture->Pixels().Row(static_cast<int>(at.y))[static_cast<int>(at.x)], mark(i));
    }

    const std::weak_ptr<Texture> firstPage = atlas.Find(key(0))->texture;
    // The condition admits one addition past the budget, so the total added exceeds it and the
    // atlas has to start over.
    for (std::size_t added = 0; added <= Atlas::PixelBudget; added += 2048 * 2048)
        atlas.Add(key(Count), Bitmap(2048, 2048));
    EXPECT_FALSE(atlas.Find(key(0)));
    EXPECT_TRUE(firstPage.expired());
}

} // namespace
} // namespace Engine
