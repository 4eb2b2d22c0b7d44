/*
 * Draws and typesets without a window and judges the outcome by pixels and measurements. The
 * graphics test draws one textured quad at two picture sizes and reads the picture back. The text
 * tests share a fixture whose typesetter either measures a paragraph or paints it, and they
 * compare proportions between results, so that they need no reference pictures. Positions, sizes
 * and ink are compared with tolerances, because rounding to pixels differs between scales.
 */
#include <array>
#include <numeric>

#include <gmock/gmock.h>

#include "Platform/Desktop/Display/Display.h"
#include "Platform/Desktop/Text/PangoTypesetter.h"

namespace zorvan::platform {
namespace {

TEST(OffscreenGraphics, BlendsClipsAndFollowsTheSize) {
    auto graphics = OpenOffscreenGraphics();
    // The upper texel is half-transparent red, premultiplied, and the lower one is fully
    // transparent. The picture is two pixels high as well, so each texel row colours one pixel
    // row.
    const auto texture = graphics->CreateTexture(1, 2);
    texture->Write(0, 0, {1, 1, {{128, 0, 0, 128}}});
    texture->Write(0, 1, {1, 1, {{}}});
    constexpr Rgba White{255, 255, 255, 255}, Blue{0, 0, 255, 255};
    // The quad is 90 wide at either picture size. At width 4 most of it lies outside, and at 90 it
    // fits exactly.
    const std::array<DrawVertex, 4> quad{
        {{0, 0, White, 0, 0}, {90, 0, White, 1, 0}, {90, 2, White, 1, 1}, {0, 2, White, 0, 1}}};
    // The same graphics draws the small picture first and then the large one, so anything still
    // sized for the first frame would show in the second.
    for (const int width : {4, 90}) {
        graphics->Begin(width, 2, Blue);
        // The clip starts at x = 1, which leaves column 0 in the background colour.
        graphics->Draw(texture.get(), quad, std::array{0, 1, 2, 0, 2, 3}, {1, 0, width, 2});
        // With an empty clip nothing may be drawn. Otherwise this second quad would cover the blue
        // that is checked below.
        graphics->Draw(nullptr, quad, std::array{0, 1, 2, 0, 2, 3}, {});
        const Bitmap picture = graphics->ReadPixels();
        ASSERT_EQ(picture.width, width);
        EXPECT_EQ(picture.pixels.front(), Blue) << "clipped";
        // The last pixel of the top row: the red of 128 is added as it is, and the blue behind it
        // keeps 255 - 128 = 127. The result is opaque again.
        EXPECT_EQ(picture.pixels[width - 1], (Rgba{128, 0, 127, 255}));
        EXPECT_EQ(picture.pixels.back(), Blue) << "transparent";
    }
    graphics.reset();
    // The texture outlives its graphics here, and a late write to it must not bring the program
    // down.
    texture->Write(0, 0, {1, 1, {White}});
}

class TypesetterTest : public testing::Test {
protected:
    // The font is a list of families, since the tests mix Latin, Cyrillic, Arabic and Japanese.
    // The default width of 0 leaves lines unwrapped, which gives the natural width of a word.
    static Paragraph Words(std::string text, float wrapWidth = 0) {
        return {.text = std::move(text), .font = "Comfortaa,Noto Sans Arabic,Noto Sans CJK JP", .wrapWidth = wrapWidth};
    }
    // Adds up alpha alone, so the colour of the text does not matter and a half-covered pixel
    // counts half. The sum starts as a long because large pictures could exceed an int.
    static long InkOf(const Bitmap& bitmap) {
        return std::accumulate(bitmap.pixels.begin(), bitmap.pixels.end(), 0L,
                               [](long sum, Rgba pixel) { return sum + pixel.a; });
    }

    const std::unique_ptr<Typesetter> typesetter = OpenTypesetter();
};

TEST_F(TypesetterTest, BreaksLinesAndSaysWhenAWordHadToGive) {
    const float word = typesetter->Measure(Words("pairs")).width;
    // One and a half words of room hold one word but not two, so the space and the line break each
    // end a line.
    const ParagraphMetrics wrapped = typesetter->Measure(Words("pairs pairs\npairs", word * 1.5f));
    ASSERT_EQ(wrapped.lines.size(), 3u);
    // Characters are counted through the whole text, including spaces and line breaks: the second
    // word starts at 6 and the third at 12.
    EXPECT_EQ(wrapped.lines[1].firstCharacter, 6);
    EXPECT_EQ(wrapped.characters[12].top, wrapped.lines[2].top);
    EXPECT_FALSE(wrapped.brokeWord);
    EXPECT_TRUE(typesetter->Measure(Words("pairs", word * 0.7f)).brokeWord);
    // Japanese may wrap between its characters, so a narrow width does not count as breaking a
    // word.
    EXPECT_FALSE(typesetter->Measure(Words("カードをそろえよう", word)).brokeWord);

    // This text has two reasons for a second line, the line break and the width, and singleLine
    // has to overrule both.
    Paragraph cut = Words("pairs\npairs pairs", word * 1.5f);
    cut.singleLine = true;
    EXPECT_EQ(typesetter->Measure(cut).lines.size(), 1u);
    EXPECT_LT(typesetter->Measure(cut).width, cut.wrapWidth + 0.01f);
}

TEST_F(TypesetterTest, ArabicRunsFromTheRightOnLinesOfTheUsualHeight) {
    const ParagraphMetrics arabic = typesetter->Measure(Words("لعبة"));
    ASSERT_EQ(arabic.characters.size(), 4u);
    // Characters stay in reading order, so the first one has the largest x.
    EXPECT_GT(arabic.characters.front().left, arabic.characters.back().left);
    EXPECT_NEAR(arabic.height, typesetter->Measure(Words("game")).height, 1);
}

TEST_F(TypesetterTest, PaintsTheSameShapeAtAnyScaleAndInsideItsPicture) {
    for (const char* text : {"Ägypten jg", "Уровень", "أحسنت يا بطل", "レベル"}) {
        const Paragraph paragraph = Words(text, 200);
        const long ink = InkOf(typesetter->Paint(paragraph, 1, 0).bitmap);
        // Three times the scale covers nine times the area. The tolerance of one ink accepts eight
        // to ten times, which leaves room for soft edges.
        EXPECT_NEAR(InkOf(typesetter->Paint(paragraph, 3, 0).bitmap), 9 * ink, ink) << text;
        const Bitmap outline = typesetter->Paint(paragraph, 1, 5).bitmap;
        EXPECT_GT(InkOf(outline), ink * 3 / 2) << text;
        // Reads the top row from the left and the bottom row from the right. Both must be empty,
        // or the outline would be cut off at the edge of the picture.
        for (int x = 0; x < outline.width; ++x)
            ASSERT_EQ(outline.pixels[x].a + outline.pixels.rbegin()[x].a, 0) << text;
    }
}

TEST_F(TypesetterTest, HasOneShapeAtEverySize) {
    Paragraph large = Words("pairs pairs\nلعبة レベル", 280);
    large.size = 60;
    // From the second word on, the text is 1.5 times as large. The small paragraph keeps the same
    // 1.5, because the change is relative to the size, while the size and the wrap width are
    // quartered by hand.
    large.sizeChanges = {{6, 1.5f}};
    Paragraph small = large;
    small.size = 15;
    small.wrapWidth = 70;
    const ParagraphMetrics big = typesetter->Measure(large), little = typesetter->Measure(small);
    ASSERT_EQ(little.lines.size(), big.lines.size());
    ASSERT_EQ(little.characters.size(), big.characters.size());
    EXPECT_NEAR(4 * little.width, big.width, 0.5f);
    EXPECT_NEAR(4 * little.height, big.height, 0.5f);
    for (std::size_t i = 0; i < big.characters.size(); ++i) {
        EXPECT_NEAR(4 * little.characters[i].left, big.characters[i].left, 0.5f) << i;
        EXPECT_NEAR(4 * little.characters[i].top, big.characters[i].top, 0.5f) << i;
    }
    // Both calls ask for the same picture: 15 x 2 and 60 x 0.5 give size 30, and the outlines 1 x
    // 2 and 4 x 0.5 give 2. The ink may differ by two percent.
    const long ink = InkOf(typesetter->Paint(small, 2, 1).bitmap);
    EXPECT_NEAR(InkOf(typesetter->Paint(large, 0.5f, 4).bitmap), ink, ink / 50);
}

TEST_F(TypesetterTest, SurvivesBrokenTextAndSizes) {
    // Each text counts as three characters: a stray byte is one, so is a zero byte, and the two
    // bytes of é are one together.
    for (const std::string& text : {std::string("a\xFF\xC3"), std::string("a\0b", 3), std::string("é\n\n")}) {
        Paragraph paragraph = Words(text, 1);
        // Positions before and behind the text and sizes of zero and below must do no harm.
        paragraph.sizeChanges = {{-4, 0}, {1, 2}, {99, -1}};
        EXPECT_EQ(typesetter->Measure(paragraph).characters.size(), 3u);
        EXPECT_GT(typesetter->Paint(paragraph, 1, 2).bitmap.width, 0);
    }
    EXPECT_EQ(InkOf(typesetter->Paint(Words(""), 1, 2).bitmap), 0);
}

}  // namespace
}  // namespace zorvan::platform
