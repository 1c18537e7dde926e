/*
 * Lays out text and checks line breaks, shrinking, ellipses, tags, font fallback, links and
 * carets. Many boxes are sized by measuring a sample string, so those expectations do not depend
 * on the font's exact widths. The helper that lists the lines leaves its result in the shared
 * layout, so assertions after it describe that build until the next one replaces it. Offsets into
 * the text are bytes of UTF-8, and y grows upwards.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/base/Slot.h"
#include "engine/graphics/DrawText.h"

#include <gmock/gmock.h>
#include <utf8.h>

#include <random>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TextLayoutTest : public testing::Test {
protected:
    /// The lines as they read, without the white space at their ends.
    std::vector<std::string> Lines(std::string_view text, const TextStyle& style, const Rect& box) {
        layout.Build(text, style, box);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::string& shown = lines.emplace_back();
            for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line))
                utf8::append(glyph.code, std::back_inserter(shown));
            // For a line of nothing but white space the search returns npos, and npos + 1 wraps to
            // 0, so the whole line is erased.
            shown.erase(shown.find_last_not_of(" \n") + 1);
        }
        return lines;
    }

    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}).x; }
    const TextLayout::Glyph& GlyphAt(std::size_t i) const { return layout.GlyphsOf(layout.Lines()[0])[i]; }

    static constexpr Rect Roomy{0, 0, 5000, 500};
    SlotTable slots;
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksBetweenWordsAndSplitsOnlyWhatFitsNoLine) {
    // The second text sets the width of the box. Spaces at a break do not open the next line, a
    // hyphen is a place to break, and seven zeros at a width of three split 3, 3, 1. At width 0 a
    // line still takes one character, so the layout advances.
    const struct {
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"one two      x", "one two", {"one two", "x"}},
        {"a\n\nb\n", "wide", {"a", "", "b", ""}},
        {"a well-known", "a well-kno", {"a well-", "known"}},
        {"x 0000000", "000", {"x", "000", "000", "0"}},
        {"да нет", "нет", {"да", "нет"}},
        {"ab", "", {"a", "b"}},
        {"", "", {""}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Lines(c.text, {}, {0, 0, WidthOf(c.widest), 10}), ElementsAreArray(c.lines)) << c.text;
    EXPECT_THAT(Lines("one two", {.wrap = false}, {0, 0, 10, 10}), ElementsAre("one two"));
}

TEST_F(TextLayoutTest, FitsTheSizeThatItMeasuredAndAlignsInsideALargerBox) {
    const char* text = "Collect your daily reward now";
    const Vector2 size = TextLayout::Measure(text, {}, 300);
    // The box is exactly the measured size, so a small rounding loss could shrink the font below
    // 40 or add an ellipsis.
    EXPECT_THAT(Lines(text, {.minSize = 10, .ellipsis = true}, Rect::FromCorners({}, size)), testing::SizeIs(3));
    EXPECT_EQ(layout.FontSize(), 40);
    EXPECT_FALSE(layout.IsTruncated());

    const Rect box{-150, 20, 300, 400};
    layout.Build(text, {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Middle}, box);
    EXPECT_LT((layout.Bounds().Center() - box.Center()).Length(), 0.01F);
    layout.Build(text, {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Bottom}, box);
    EXPECT_NEAR(layout.Lines()[1].box.Max().x, 150, 0.01F);
    EXPECT_NEAR(layout.Lines()[2].box.y, 20, 0.01F);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustAndRatherThanSplitAWord) {
    const float width = WidthOf("Achievements");
    EXPECT_THAT(Lines("Achievements", {.minSize = 10}, {0, 0, width * 0.6F, 500}), ElementsAre("Achievements"));
    // The box has 0.6 of the word's width at size 40, so the word fits at about 40 * 0.6 = 24 and
    // is not split.
    EXPECT_NEAR(layout.FontSize(), 24, 0.51F);
    layout.Build("Achievements", {.minSize = 10}, {0, 0, 5, 5});
    EXPECT_EQ(layout.FontSize(), 10);
}

TEST_F(TextLayoutTest, PutsAnEllipsisWhereTextIsLost) {
    const float width = WidthOf("0000…") + 1;
    EXPECT_THAT(Lines("00000000\n1", {.wrap = false, .ellipsis = true}, {0, 0, width, 100}), ElementsAre("0000…", "1"));
    EXPECT_THAT(Lines("000 111 222", {.ellipsis = true}, {0, 0, width, 100}), ElementsAre("000", "111…"));
    EXPECT_TRUE(layout.IsTruncated());
    // The first line is kept even in a box of height 1, and losing the empty line after the break
    // does not count as truncation.
    EXPECT_THAT(Lines("000\n", {.ellipsis = true}, {0, 0, width, 1}), ElementsAre("000"));
    EXPECT_FALSE(layout.IsTruncated());
}

TEST_F(TextLayoutTest, ReadsKnownTagsAndShowsTheRestAsText) {
    // A closing tag without an opening one vanishes, a tag with an unusable value stays as text,
    // and each broken UTF-8 byte here becomes its own replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b></b></color>b<size=20>c", "abc"},
        {"1 < 2 <b>> <> <foo>", "1 < 2 > <> <foo>"},
        {"<color=nope>a<size=-1><b", "<color=nope>a<size=-1><b"},
        {"a\xFF\xE2\x82z", "a\uFFFD\uFFFD\uFFFDz"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_THAT(Lines(text, {.richText = true}, Roomy), ElementsAre(shown));
    EXPECT_THAT(Lines("a<br>b", {.richText = true}, Roomy), ElementsAre("a", "b"));
    EXPECT_THAT(Lines("<b>a<br>", {}, Roomy), ElementsAre("<b>a<br>"));

    // Colour, weight and size nest independently: the first closing colour ends blue while bold
    // goes on, so the third letter is red and twice as large. The last letter has no colour from a
    // tag.
    layout.Build("<color=#F00>a<color=#00F><b>a</color><size=200%>a</b></color></size>a", {.richText = true}, Roomy);
    EXPECT_EQ(GlyphAt(1).color, (Color{0, 0, 1}));
    EXPECT_NE(GlyphAt(1).face, GlyphAt(0).face);
    EXPECT_EQ(GlyphAt(2).color, (Color{1, 0, 0}));
    EXPECT_NEAR(layout.WidthOf(GlyphAt(2)), 2 * layout.WidthOf(GlyphAt(1)), 1);
    EXPECT_EQ(GlyphAt(3).color, std::nullopt);
    EXPECT_EQ(GlyphAt(3).face, GlyphAt(0).face);
}

TEST_F(TextLayoutTest, TakesMissingCharactersAndFamiliesFromOtherFonts) {
    layout.Build("aЖ☃", {}, Roomy);
    EXPECT_EQ(GlyphAt(1).face, GlyphAt(0).face);
    EXPECT_NE(GlyphAt(2).face, GlyphAt(0).face);
    // Glyph 0 is the font's missing-character glyph, so the snowman must really have been found in
    // the other face.
    EXPECT_NE(GlyphAt(2).index, 0U);

    const auto font = std::make_shared<Font>();
    font->family = "DejaVu Sans Mono";
    EXPECT_EQ(TextLayout::Measure("iii", {font}), TextLayout::Measure("WWW", {font}));
    font->family = "No Such Family";
    EXPECT_GT(TextLayout::Measure("iii", {font}).x, 0);
}

TEST_F(TextLayoutTest, FindsALinkOnEveryLineThatItRunsOver) {
    const Rect box{100, 0, WidthOf("read the terms"), 96};
    EXPECT_THAT(Lines(R"(read the <link="https://a.test/?x=1">terms of use</link> now)", {.richText = true}, box),
                ElementsAre("read the terms", "of use now"));
    // The box is 96 high and y is up, so 70 lies on the first line and 20 on the second.
    EXPECT_EQ(layout.LinkAt({box.Max().x - 10, 70}), "https://a.test/?x=1");
    EXPECT_EQ(layout.LinkAt({110, 20}), "https://a.test/?x=1");
    EXPECT_EQ(layout.LinkAt({110, 70}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({100 + WidthOf("of use no"), 20}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({110, -5}), std::nullopt);
}

TEST_F(TextLayoutTest, CaretsAndPointsLeadBackToEachOther) {
    const std::string text = "aЖ€\n\nz";
    layout.Build(text, {.horizontal = HorizontalAlignment::Center}, Roomy);
    // These are the character boundaries: one byte for a, two for the Cyrillic letter, three for
    // the euro sign, then both line breaks and z, 9 in total.
    for (const std::size_t offset : {0U, 1U, 3U, 6U, 7U, 8U, 9U})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    EXPECT_EQ(layout.OffsetAt({-1e6F, 1e6F}), 0U);
    EXPECT_EQ(layout.OffsetAt({1e6F, -1e6F}), text.size());

    layout.Build("", {}, Roomy);
    EXPECT_GT(layout.CaretAt(0).height, 40);
}

TEST_F(TextLayoutTest, SurvivesAnyBytesInAnyBox) {
    const char* pieces[] = {"<b>", "</b>", "<u>", "<size=1e30>", "</size>", "<link=a>", "</link>", "<", ">",
                            " ",   "\n",   "-",   "word",        "\xF0",    "\x80",     "漢",      "\t"};
    const float sizes[] = {0, -5, 1, 30, 200, 1e30F, std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 random(1);
    const auto pick = [&](const auto& from) { return from[random() % std::size(from)]; };
    const auto flip = [&] { return random() % 2 == 0; };
    DrawList list;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (auto count = random() % 20; count > 0; --count)
            text += pick(pieces);
        layout.Build(
            text, {.size = pick(sizes), .minSize = pick(sizes), .richText = true, .wrap = flip(), .ellipsis = flip()},
            {0, 0, pick(sizes), pick(sizes)});
        // Half the size may fall inside a character, so the test asks for an offset in range and
        // not for the same one.
        ASSERT_LE(layout.OffsetAt(layout.CaretAt(text.size() / 2).Center()), text.size());
        list.Clear({200, 200});
        DrawText(list, layout, {}, {.outlineWidth = pick(sizes)});
    }

    // Anything quadratic would not finish.
    layout.Build(std::string(100'000, '<'), {.minSize = 36, .richText = true}, {0, 0, 200, 200});
    list.Clear({200, 200});
    DrawText(list, layout, {});
    EXPECT_LT(list.Vertices().size(), 1000U);
}

} // namespace
} // namespace Engine
