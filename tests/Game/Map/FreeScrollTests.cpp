/*
 * Checks the map's free scrolling mode: dragging, flinging, pinching, gliding and the limits on
 * place and zoom. OpenFree sets up the pager before the scene wakes, and the helpers then send raw
 * pointer input through the driver. Results are read from the pager's world position and the
 * camera size, where a smaller size means a closer view. Fling steps time itself so that the
 * movement has run out before the check.
 */
#include "Engine/UI/Canvas.h"
#include "Game/Map/MapTest.h"

namespace zorvan {
namespace {

/// The portrait pages lie one above the other from y 0 to 40, the landscape pages side by side. A world unit is 96
/// pixels.
class FreeScroll : public MapTest {
public:
    void OpenFree(LevelsMenuScrollOrientation extent = LevelsMenuScrollOrientation::Vertical) {
        Open([extent](SceneObject& scene) {
            auto& pager = *scene.GetBelow<LevelsMenuScrollManager>(true);
            pager.Mode = ScrollManagerScrollModeEnum::FreeScrollBETA;
            pager.ScrollOrientation = extent;
            pager.Min_Portrait_Zoom = pager.Min_Landscape_Zoom = 2;
            // Portrait sizes range from 2 to 5 and landscape sizes from 2 to 2.8.
            pager.Max_Portrait_Zoom = 5;
            pager.Max_Landscape_Zoom = 2.8f;
            for (int index = 0; index < 5; ++index) {
                pager.TileCanvases_Portrait[index]->GetRect().SetPosition({0, index * 10.0f});
                // A page ten units high at 16:9 is 160 / 9, or about 17.78, units wide, so
                // neighbours touch without a gap.
                pager.TileCanvases_Landscape[index]->GetRect().SetPosition({index * 160.0f / 9, 0});
            }
        });
    }

    static Vec2 Place() { return Pager().GetRect().WorldPosition(); }

    /// A drag that is lifted `pixels` further down than it last was.
    void Fling(float pixels) {
        driver->Press({270, 300});
        // The release carries the new position with no move before it, so the whole distance falls
        // into one instant and gives a high speed.
        driver->Send(platform::PointerInput{platform::PointerInput::Kind::Release, 270, 300 + pixels});
        Step(1.5);
    }

    /// The second finger starts 100 pixels below the first.
    void PinchTo(float pixels) {
        using enum platform::PointerInput::Kind;
        // The fingers start 100 pixels apart, so a larger value spreads them and shrinks the
        // camera size, and a smaller one enlarges it.
        driver->Press({270, 300});
        driver->Send(platform::PointerInput{Press, 270, 400, 1});
        driver->Send(platform::PointerInput{Move, 270, 300 + pixels, 1});
        driver->Send(platform::PointerInput{Release, 270, 300 + pixels, 1});
        driver->Release();
    }
};

TEST_F(FreeScroll, TheMapFollowsTheFingerAndStaysInItsBounds) {
    OpenFree();
    driver->Press({270, 100});
    // Dragging 8 * 96 pixels down moves the view up by 8 units. The 100 pixels sideways have no
    // effect, as the bounds leave no room there.
    driver->Move({170, 100 + 8 * 96});
    Step(3);
    driver->Release();
    EXPECT_NEAR(Distance(Place(), {0, 8}), 0, 0.05);
    // Once open, page 0 is the highest at y 40 and page 4 is at y 0, so y 8 is closest to page 3
    // at y 10.
    EXPECT_EQ(ActivePages(), "P2 P3 P4") << "the list runs from the top";

    Pager().GoTo_Animated(0);
    Step(2);
    Fling(600);
    EXPECT_NEAR(Place().y, 40, 0.02);
}

TEST_F(FreeScroll, OnlyAFastFlingRunsOnAndItsSpeedIsCapped) {
    OpenFree();
    Fling(90);
    EXPECT_NEAR(Place().y, 0, 0.01);
    Fling(600);
    // The speed is capped at 2 and keeps 0.7 of itself at each step, so the distances add up to 2
    // / (1 - 0.7), about 6.67.
    EXPECT_NEAR(Place().y, 2 / (1 - 0.7), 0.05);
}

TEST_F(FreeScroll, APinchZoomsWithinItsLimitsAndIsNotFollowedByAFling) {
    OpenFree();
    PinchTo(140);
    EXPECT_NEAR(Pager().CameraSize(), 4, 0.01);
    PinchTo(600);
    EXPECT_EQ(Pager().CameraSize(), 2);

    Pager().GoTo_Instant(Vec2{0, 20});
    // The same fling that runs on in the test above must leave the map at y 20 when it comes after
    // a pinch.
    Fling(600);
    EXPECT_NEAR(Place().y, 20, 0.01);

    for (int pinch = 0; pinch < 2; ++pinch) PinchTo(10);
    EXPECT_EQ(Pager().CameraSize(), 5);
}

TEST_F(FreeScroll, AGlideArrivesUnlessThePlayerMaySkipIt) {
    using enum LevelsMenuScrollManager::PlayerCanSkipEnum;
    OpenFree();
    Pager().GoTo_Animated(Vec2{0, 30}, LevelsMenuScrollManager::ToMinZoom, -1, No);
    // The tap falls into the glide. With No the glide still ends exactly on its target; with Yes,
    // further down, it stops near where it was.
    Tap(Vec2{270, 400});
    Step(2);
    EXPECT_EQ(Place(), (Vec2{0, 30}));
    EXPECT_NEAR(Pager().CameraSize(), 2, 0.01);

    Pager().GoTo_Animated(Vec2{}, LevelsMenuScrollManager::KeepZoom, 1, Yes);
    Tap(Vec2{270, 400});
    Step(2);
    EXPECT_GT(Place().y, 25);
}

TEST_F(FreeScroll, AHorizontalMapGetsItsBoundsWhenThePhoneIsTurned) {
    OpenFree(LevelsMenuScrollOrientation::Horizontal);
    Resize(960, 540);
    EXPECT_NEAR(Pager().bounds().Width(), 5 * 160.0 / 9, 0.02);
    // Page 99 is limited to the last one. The maximum of 2.8 is scaled by the screen's 960 / 540,
    // which gives about 4.98.
    Pager().GoTo_Instant(99, LevelsMenuScrollManager::ToMaxZoom);
    EXPECT_EQ(ActivePages(), "L3 L4");
    EXPECT_NEAR(Camera::Main()->Size(), 2.8 * 960 / 540, 0.001);
}

TEST_F(FreeScroll, TheFixedModeRefusesToGoToAPoint) {
    Open();
    Pager().GoTo_Instant(Vec2{3, 3});
    Pager().GoTo_Animated(Vec2{3, 3});
    EXPECT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Place(), Vec2{});
}

TEST_F(FreeScroll, AFlingThatHitsASideKeepsItsSpeedAlongIt) {
    OpenFree();
    Pager().UseLerp = false;
    driver->Press({50, 300});
    // The finger goes 300 pixels right and 400 down, 500 in all, so a speed of 2 splits into 1.2
    // sideways and 1.6 up.
    driver->Send(platform::PointerInput{platform::PointerInput::Kind::Release, 350, 700});
    Step(1.5);
    // Of the capped speed of 2, 1.6 goes up. That alone would end at 1.6 / (1 - 0.7).
    EXPECT_GT(Place().y, 7);
    EXPECT_NEAR(Place().x, 0, 0.02);
}

TEST_F(FreeScroll, AtTheTopOrBottomOfAPageTheViewEndsWithIt) {
    OpenFree();
    // Page 1 has its centre at y 30 and reaches from 25 to 35. A camera of size 2 must stay 2
    // inside, at 33 and 27.
    EXPECT_NEAR(Distance(Pager().TopPositionOfCanvasForCamera(1, 2), {0, 33}), 0, 0.001);
    EXPECT_NEAR(Distance(Pager().BottomPositionOfCanvasForCamera(1, 2), {0, 27}), 0, 0.001);
}

}  // namespace
}  // namespace zorvan
