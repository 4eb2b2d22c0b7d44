/*
 * Checks what the renderer puts on the screen and how much work it spends on that. Tests place
 * images on the canvas of CanvasTest and either read back single pixels with ColorAt or count draw
 * calls, pictures and textures with CountingGraphics. Several overwrite a sprite's file with a
 * broken one after or before it should be read: a read that should not happen then shows up as a
 * logged error. The later tests drive the sprite sheet until it starts a new page.
 */
#include "Engine/Assets/SpriteSheet.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/CanvasTest.h"
#include "Support/CountingGraphics.h"

namespace zorvan {
namespace {

using platform::Rgba;

constexpr Color PureRed{1, 0, 0}, PureBlue{0, 0, 1};
constexpr Rgba RedPixel{255, 0, 0, 255}, BluePixel{0, 0, 255, 255}, BlackPixel{0, 0, 0, 255};

class Pictures : public CanvasTest {
protected:
    // Black then stands for a place where nothing was drawn.
    Pictures() { Renderer::background = Color::Black(); }

    // Draws a whole picture for each call. The row is cut to a whole number before it is
    // multiplied by the width, as a fraction of a row would shift the column. A point off the
    // screen makes at() throw.
    static Rgba ColorAt(Vec2 point) {
        const platform::Bitmap screen = Renderer::Capture();
        return screen.pixels.at(static_cast<int>(PixelOf(point).y) * screen.width + static_cast<int>(PixelOf(point).x));
    }
};

TEST_F(Pictures, KeepTheOrderOfWhatOverlapsAndBatchTheRest) {
    // Three stacks of red, blue and red, 350 apart and 300 wide, so only images within a stack
    // overlap.
    for (const float x : {-350, 0, 350}) {
        Place(root, {x, 0}, {300, 300}).Add<Image>(Sprite(), PureRed);
        Place(root, {x, 0}, {200, 200}).Add<Image>("Kit/round-8", PureBlue);
        Place(root, {x, 0}, {100, 100}).Add<Image>(Sprite(), PureRed);
    }
    EXPECT_EQ(ColorAt({350, 0}), RedPixel);
    // 75 above the middle is beyond the upper red's 50 and within the blue's 100.
    EXPECT_EQ(ColorAt({350, 75}), BluePixel);
    Renderer::ReleaseTextures();
    CountingGraphics graphics;
    driver->Frames(1, true);
    // One call for each layer across the three stacks. Nine would mean no batching, and fewer
    // would break the order within a stack.
    EXPECT_EQ(graphics.drawCalls, 3);
}

TEST_F(Pictures, FollowSortOrderMasksAndGroups) {
    SceneObject& panel = Place(root);
    // Sort order 1 lifts the panel above the blue image, which is placed later and would otherwise
    // cover it.
    panel.Add<Canvas>(1);
    panel.Add<Mask>();
    // Mirrored, to make sure that an image turned over is still drawn.
    Place(panel, {}, {600, 600}).rect.SetScale({-1, 1});
    panel.Child(0).Add<Image>(Sprite(), PureRed);
    Place(root, {}, {600, 600}).Add<Image>(Sprite(), PureBlue);
    // The red image is 600 wide, but the panel's mask cuts it at 100 from the middle, so red shows
    // at 90 and blue at 110.
    EXPECT_EQ(ColorAt({90, 90}), RedPixel);
    EXPECT_EQ(ColorAt({110, 90}), BluePixel);
    panel.Add<CanvasGroup>(0.5f);
    // Half of the red over the blue leaves about 128 of both.
    EXPECT_NEAR(ColorAt({}).r, 128, 1);
    EXPECT_NEAR(ColorAt({}).b, 128, 1);
}

TEST_F(Pictures, ShowTheFilledPartOfAnImage) {
    struct Case {
        FillMethod method;
        float amount;
        Vec2 filled, empty;
    };
    Image& image = Place(root).Add<Image>("Kit/round-8", PureRed);
    // The image reaches from -100 to 100, so a quarter of its width ends at -50 and three quarters
    // of its height at 50. Radial filling starts at the top and goes clockwise: 0.125 is 45
    // degrees, with (30, 60) at about 27 and (60, 30) at about 63. Likewise 0.875 is 315, with
    // (-60, 30) at about 297 and (-30, 60) at about 333.
    for (const auto& [method, amount, filled, empty] :
         {Case{FillMethod::Horizontal, 0.25f, {-60, 0}, {-40, 0}}, Case{FillMethod::Vertical, 0.75f, {0, 40}, {0, 60}},
          Case{FillMethod::Radial, 0.125f, {30, 60}, {60, 30}},
          Case{FillMethod::Radial, 0.875f, {-60, 30}, {-30, 60}}}) {
        image.SetFillMethod(method);
        image.SetFillAmount(amount);
        EXPECT_EQ(ColorAt(filled), RedPixel) << amount;
        EXPECT_EQ(ColorAt(empty), BlackPixel) << amount;
    }
}

TEST_F(Pictures, ShineWithinTheShapeOfAnImage) {
    Image& image = Place(root).Add<Image>("Kit/disc", PureRed);
    image.SetShineWidth(0.4f);
    image.SetShineLocation(0.5f);
    // Pure red has no green, so the green here comes from the shine.
    EXPECT_GT(ColorAt({}).g, 130);
    EXPECT_EQ(ColorAt({-80, 0}), RedPixel);
    // About 108 from the middle: outside the disc of radius 100 but inside its square, where the
    // shine must not show.
    EXPECT_EQ(ColorAt({50, 96}), BlackPixel);
}

TEST_F(Pictures, AreDrawnOnlyAfterAVisibleChange) {
    CountingGraphics graphics;
    Image& image = Place(root).Add<Image>("Kit/disc");
    Text& text = Place(root).Add<Text>("Hello");
    Image& hidden = Place(root).Add<Image>();
    hidden.Object().SetActive(false);
    driver->Frames(10, true);
    // Ten frames in which nothing changes need a single picture.
    EXPECT_EQ(graphics.pictures, 1);

    // Setting the same colour or text again, or changing an inactive image, changes nothing that
    // can be seen.
    image.SetColor(image.GetColor());
    text.SetText("Hello");
    hidden.SetAlpha(0.5f);
    driver->Frames(10, true);
    EXPECT_EQ(graphics.pictures, 1);

    image.SetAlpha(0.5f);
    driver->Frames(10, true);
    EXPECT_EQ(graphics.pictures, 2);
}

TEST_F(Pictures, LoadOnlyTheSpritesInSightAtTheSizeInUseAndOnlyOnce) {
    CountingGraphics graphics;
    // A file that is broken tells when it is read.
    for (const std::string sprite : {"ANIMALS/panda", "Icons/coin", "Kit/disc"}) {
        for (const char* size : {".png", ".half.png"}) WriteAsset("Atlases/" + sprite + size, "");
    }
    // Only the full size is broken, so the fox loads without an error just if the half size is the
    // one read.
    WriteAsset("Atlases/ANIMALS/fox.png", "");
    Image& image = Place(root).Add<Image>("ANIMALS/fox");
    // Off the screen, and the disc below is fully transparent. Reading either file would log an
    // error.
    Place(root, {2000, 0}).Add<Image>("Icons/coin");
    Place(root).Add<Image>("Kit/disc", Color::Clear());
    driver->Frames(1, true);
    // The fox has been read by now. Breaking the file makes a second read show when the fox comes
    // back after the owl.
    WriteAsset("Atlases/ANIMALS/fox.half.png", "");
    const auto show = [&](Sprite sprite) {
        image.SetSprite(sprite);
        driver->Frames(1, true);
    };
    show("ANIMALS/owl");
    show("ANIMALS/fox");
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    show("ANIMALS/panda");
    // Proves that a broken file does get noticed, and that the half size alone was tried.
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(testing::HasSubstr("ANIMALS/panda.half.png")));
}

TEST_F(Pictures, ReadASpriteOnceWhileItIsDrawnSmallerAndSmaller) {
    CountingGraphics graphics;
    SceneObject& place = Place(root, {}, {100, 100});
    place.Add<Image>("ANIMALS/fox");
    driver->Frames(1, true);
    // Broken after the first read, so drawing the fox at 25, 12.5 and 6.25 units has to make do
    // with what is loaded.
    WriteAsset("Atlases/ANIMALS/fox.half.png", "");
    for (const float scale : {0.25f, 0.125f, 0.0625f}) {
        place.rect.SetScale(scale);
        driver->Frames(1, true);
    }
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(Pictures, ShareOneTextureHoweverManySpritesComeAndGo) {
    CountingGraphics graphics;
    Image& image = Place(root, {}, {600, 600}).Add<Image>();
    Place(root).Add<Image>("Kit/disc");
    for (const char* atlas : {"ANIMALS", "Map", "Large"}) {
        for (const Sprite& sprite : Sprite::AllOf(atlas)) {
            image.SetSprite(sprite);
            Renderer::Capture();
            Renderer::Capture();
            // One call for two images means that both sprites share a texture, whichever one was
            // just loaded.
            ASSERT_EQ(graphics.drawCalls, 1) << sprite.Name();
        }
    }
    // New pages were begun on the way, yet the pixels held at the end are those of a single page,
    // so the old ones were let go.
    EXPECT_GT(graphics.texturesMade, 1);
    EXPECT_EQ(graphics.Pixels(), 1028 * 1028);
}

TEST_F(Pictures, KeepTheSpritesInSightWhenTheSheetStartsAfresh) {
    Place(root).Add<Image>("Kit/disc", PureRed);
    // Reaches down to 100 above the middle, where the disc ends, so it cannot hide the disc from
    // the checks.
    Image& image = Place(root, {0, 400}, {600, 600}).Add<Image>();
    EXPECT_EQ(ColorAt({}), RedPixel);
    // Loaded again, it would be missing.
    for (const char* size : {".png", ".half.png"}) WriteAsset("Atlases/Kit/disc" + std::string(size), "");
    const unsigned generation = SpriteSheet::Generation();
    for (const Sprite& sprite : Sprite::AllOf("ANIMALS")) {
        image.SetSprite(sprite);
        // ColorAt draws the new sprite as well as checking the disc. The loop ends at the first
        // fresh start, or as soon as the disc is lost.
        if (ColorAt({}) != RedPixel || SpriteSheet::Generation() != generation) break;
    }
    // Fails if the atlas ran out before the sheet had to start afresh, as the test would then have
    // shown nothing.
    EXPECT_NE(SpriteSheet::Generation(), generation);
    EXPECT_EQ(ColorAt({}), RedPixel);
    EXPECT_EQ(ColorAt({60, 0}), RedPixel);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(Pictures, GoOnWithThePageThatTheSheetRanOverInto) {
    CountingGraphics graphics;
    Image& image = Place(root, {}, {600, 600}).Add<Image>();
    Place(root).Add<Image>("Kit/disc");
    const unsigned generation = SpriteSheet::Generation();
    for (const Sprite& sprite : Sprite::AllOf("ANIMALS")) {
        image.SetSprite(sprite);
        Renderer::Capture();
        if (SpriteSheet::Generation() != generation) break;
    }
    // The disc moved over to the page that the animal before had been put on.
    ASSERT_NE(SpriteSheet::Generation(), generation);
    // The full page and its successor. That only one page's pixels are left shows that the first
    // was released.
    EXPECT_EQ(graphics.texturesMade, 2);
    EXPECT_EQ(graphics.Pixels(), 1028 * 1028);
}

TEST_F(Pictures, PackSpritesBesideLargeOnesOnOnePage) {
    CountingGraphics graphics;
    std::vector<TextureView> views;
    // With their repeated edges, a sixteenth and three quarters of the page, and small ones between them.
    for (const int side : {254, 510, 30, 510, 62, 510}) {
        views.push_back(SpriteSheet::Add({side, side, std::vector<Rgba>(side * side)}));
    }
    EXPECT_EQ(graphics.texturesMade, 1);
    for (std::size_t one = 0; one < views.size(); ++one) {
        for (std::size_t other = one + 1; other < views.size(); ++other) {
            EXPECT_FALSE(views[one].window.Overlaps(views[other].window)) << one << " and " << other;
        }
    }
}

TEST_F(Pictures, PackFourSpritesOfHalfThePagesSideOnOnePage) {
    CountingGraphics graphics;
    // With an edge of one pixel on each side a sprite takes 514, and two of those fill the page's
    // 1028 exactly.
    for (int sprite = 0; sprite < 4; ++sprite) SpriteSheet::Add({512, 512, std::vector<Rgba>(512 * 512)});
    EXPECT_EQ(graphics.texturesMade, 1);
}

TEST_F(Pictures, DoWithoutSpritesThatAreMissingOrBroken) {
    WriteAsset("Atlases/Icons/coin.half.png", "not a picture");
    // The missing sprite is asked for twice but may log only once. The empty name and the path
    // that leads out of the folder must not log at all.
    EXPECT_FALSE(Sprite("") || Sprite("Kit/nothing") || Sprite("Kit/nothing") || Sprite::Exists("../Kit/disc"));
    Place(root, {}, {100, 100}).Add<Image>("Icons/coin");
    EXPECT_EQ(ColorAt({}), BlackPixel);
    // The second picture must not try the broken file again; the list below allows one error for
    // it.
    EXPECT_EQ(ColorAt({}), BlackPixel);
    EXPECT_THAT(LoggedErrors(),
                testing::ElementsAre(testing::HasSubstr("Kit/nothing"), testing::HasSubstr("Icons/coin.half.png")));
}

TEST_F(Pictures, HaveCanvasesThatCoverTheScreenWhereverTheyAre) {
    SceneObject& holder = SceneObject::Create("Holder");
    // Moved, scaled and inactive: a canvas that took over any of this would miss the screen.
    holder.rect.SetPosition({3, 4}).SetScale(2);
    holder.SetActive(false);
    SceneObject& overlay = SceneObject::Create("Overlay");
    overlay.SetActive(false);
    overlay.Add<Canvas>();
    // The size is right although the canvas has never been active.
    EXPECT_EQ(overlay.rect.Size(), (Vec2{1080, 1920}));

    overlay.SetParent(holder);
    // The upper corner must still fall on the last pixel of a screen of 540 by 960, in spite of
    // the holder's place and scale.
    EXPECT_LT(Distance(Screen::FromWorld(overlay.rect.WorldBox().max), {540, 960}), 0.01f);
    driver->Resize(1920, 960);
    // The height stays at 1920 units. At 960 pixels that makes two units a pixel, so 1920 pixels
    // of width become 3840.
    EXPECT_EQ(overlay.rect.Size(), (Vec2{3840, 1920}));
    overlay.SetParent(root);
    EXPECT_EQ(overlay.rect.WorldBox(), root.rect.WorldBox());
}

}  // namespace
}  // namespace zorvan
