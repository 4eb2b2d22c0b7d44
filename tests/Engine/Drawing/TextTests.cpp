/*
 * Checks how text is fitted, broken into lines, measured and painted. Most tests place a text in a
 * rectangle of known size, change its string or rectangle, and read the layout back through
 * GetLayout, with no frame run in between. The last two draw frames instead and count the textures
 * made for them.
 */
#include "Engine/UI/Text.h"
#include "Support/CanvasTest.h"
#include "Support/CountingGraphics.h"

namespace zorvan {
namespace {

class Texts : public CanvasTest {
protected:
    // Each call adds another text under the root, and earlier ones stay in the scene, so the
    // references remain usable through the test.
    Text& Write(std::string text, TextStyle style = {}, Vec2 size = {400, 100}) {
        return Place(root, {}, size).Add<Text>(std::move(text), std::move(style));
    }
};

TEST_F(Texts, ShrinkNoFurtherThanTheyMustAndBreakNoWord) {
    for (const bool wrap : {true, false}) {
        Text& text = Write("Einstellungen", {.size = 90, .minSize = 20, .wrap = wrap}, {400, 400});
        EXPECT_EQ(text.GetLayout().lines.size(), 1u);
        EXPECT_FALSE(text.Overflows());
        EXPECT_GT(text.GetLayout().bounds.Width(), 370);
        // The fit starts again from the style's 90 and not from the last fitted size, so a short
        // word gets the full size back.
        text.SetText("OK");
        EXPECT_EQ(text.GetLayout().fontSize, 90);
        text.GetRect().SetSize({10, 10});
        EXPECT_EQ(text.GetLayout().fontSize, 20);
        EXPECT_TRUE(text.Overflows());
    }
}

TEST_F(Texts, BestFitLeavesNoWordAloneOnALine) {
    Text& text = Write("one two six ten one two", {.size = 40, .minSize = 20});
    // Five units too narrow for one line, so greedy filling would push only the last "two" down.
    // Instead the second line starts at character 12, "ten", which gives three words on each line
    // without shrinking below 40.
    text.GetRect().SetSize({text.MeasureWidth(text.GetText()) - 5, 400});
    ASSERT_EQ(text.GetLayout().lines.size(), 2u);
    EXPECT_EQ(text.GetLayout().lines[1].firstCharacter, 12);
    EXPECT_EQ(text.GetLayout().fontSize, 40);
}

TEST_F(Texts, BreakKoreanAtItsSpacesUnlessAWordFillsTheLine) {
    const auto linesOf = [this](const std::string& words) {
        Text& text = Write(words);
        // The third word just fails to fit. The first line keeps its trailing space, so "같은 카드를 "
        // counts 7 characters and "모두 찾으세요" counts 7 as well.
        text.GetRect().SetSize({text.MeasureWidth("같은 카드를 모두") - 5, 500});
        std::vector<std::size_t> lengths;
        float top = 0;
        for (const Box& character : text.GetLayout().characters) {
            // Characters on one line share their lower or upper edge, max.y, so a new value means
            // a new line. The empty check covers a first line that happens to lie at 0.
            if (lengths.empty() || character.max.y != top) lengths.push_back(0);
            top = character.max.y;
            ++lengths.back();
        }
        return lengths;
    };
    EXPECT_THAT(linesOf("같은 카드를 모두 찾으세요"), testing::ElementsAre(7, 7));
    EXPECT_THAT(linesOf("같은카드를모두찾으세요"), testing::SizeIs(2));
}

TEST_F(Texts, FitTheirOwnPreferredSize) {
    Text& text = Write("Find every pair of cards", {.minSize = 10}, {300, 10});
    // The preferred height is taken at the present width of 300, where the text wraps. The
    // preferred width further down is that of the unwrapped text.
    text.GetRect().SetSize({300, text.PreferredSize().y});
    EXPECT_EQ(text.GetLayout().fontSize, 44);
    EXPECT_GT(text.GetLayout().lines.size(), 1u);
    text.GetRect().SetSize({text.PreferredSize().x, 500});
    EXPECT_EQ(text.GetLayout().lines.size(), 1u);
}

TEST_F(Texts, ReadSizeTagsAndShowAnyOthers) {
    const std::vector<Box>& characters = Write("o<size=200%>o</size>o<size=50%>o").GetLayout().characters;
    ASSERT_EQ(characters.size(), 4u);
    // Character 2 follows the closing tag and is back at full size. The last tag is never closed
    // and holds to the end.
    for (const auto& [index, factor] : {std::pair{1, 2.0f}, {2, 1.0f}, {3, 0.5f}}) {
        EXPECT_NEAR(characters[index].Width(), factor * characters[0].Width(), 0.5f);
    }
    // Malformed or unknown tags count as ordinary characters. All of these are ASCII, so bytes and
    // characters agree.
    for (const std::string text : {"<size=%>", "<size=-5%>", "<size=50", "a<b>", "<"}) {
        EXPECT_EQ(Write(text).GetLayout().characters.size(), text.size()) << text;
    }
}

TEST_F(Texts, StayOnOneLineWithinTheirRectangleWhenLiteral) {
    const std::string name = "<size=900%>A very long name\nwith a second line";
    const TextLayout& layout = Write(name, {.literal = true}).GetLayout();
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.characters.size(), name.size());
    EXPECT_LE(layout.bounds.Width(), 401);
    // Obeying the tag would make the type nine times as large, far above this limit.
    EXPECT_LT(layout.bounds.Height(), 60);
}

TEST_F(Texts, TellOfEachNewLayoutWithNothingDrawnWhileSomeoneListens) {
    struct Listening : Text {
        void OnLaidOut() override { ++layouts; }
        bool AwaitsLayout() const override { return listened; }
        bool listened = true;
        int layouts = 0;
    };
    Listening& gone = Place(root).Add<Listening>();
    Listening& text = Place(root).Add<Listening>();
    Listening& unheard = Place(root).Add<Listening>();
    unheard.listened = false;
    Frames(3);
    gone.Object().Destroy();
    for (Listening* each : {&text, &unheard}) each->SetText("Hello");
    Frames(3);
    text.SetAlpha(0.5f);
    Place(root);
    Frames(3);
    // One layout for the empty text and one for "Hello". Neither the new alpha nor the new sibling
    // may add a third.
    EXPECT_EQ(text.layouts, 2);
    text.GetRect().SetSize({50, 50});
    Frames(3);
    EXPECT_EQ(text.layouts, 3);
    EXPECT_EQ(unheard.layouts, 0);
}

TEST_F(Texts, ArePaintedForTheirRestingSizeAndNotForEachFrame) {
    // Made before the first drawn frame, so that the first texture is counted too.
    CountingGraphics graphics;
    Text& text = Write("Hello");
    for (int frame = 1; frame <= 20; ++frame) {
        text.GetRect().SetScale(frame / 20.0f);
        text.SetAlpha(frame / 20.0f);
        driver->Frames(1, true);
    }
    driver->Frames(10, true);
    EXPECT_EQ(graphics.texturesMade, 1);

    const int atNaturalSize = graphics.Pixels();
    text.GetRect().SetScale(1.25f);
    driver->Frames(10, true);
    EXPECT_EQ(graphics.texturesMade, 2);
    // A scale of 1.25 needs 1.25 x 1.25 = 1.56 times the pixels. The old picture is still counted,
    // so the difference is the new one alone.
    EXPECT_GT(graphics.Pixels() - atNaturalSize, 1.3f * atNaturalSize);
    const int pictures = graphics.pictures;
    driver->Frames(10, true);
    EXPECT_EQ(graphics.pictures, pictures);
}

TEST_F(Texts, KeepABoundedAmountOfOldPictures) {
    CountingGraphics graphics;
    Text& text = Write("", {.size = 1000, .wrap = false});
    for (int count = 100; count < 130; ++count) {
        text.SetText(std::to_string(count));
        driver->Frames(1, true);
    }
    EXPECT_EQ(graphics.texturesMade, 30);
    // Shared among all 30 pictures, this would leave each about 183,000 pixels.
    EXPECT_LT(graphics.Pixels(), 5'500'000);
}

}  // namespace
}  // namespace zorvan
