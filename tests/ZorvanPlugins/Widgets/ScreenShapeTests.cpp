/*
 * Checks the components that adapt to the shape of the screen: orientation, safe area, canvas
 * scale, shifted or masked parts and centred lists. Most tests resize the simulated window through
 * Resize and compare the layout one step later. Orientation, rotation lock and simulated device
 * are static settings shared by all the components, so the tests set them on the classes and not
 * on an object.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Kit.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/Widgets/Adapters/CanvasAdapters.h"
#include "ZorvanPlugins/Widgets/Adapters/LayoutAdapters.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"
#include "ZorvanPlugins/Widgets/ScrollRectEnsureVisible.h"

namespace zorvan {
namespace {

struct ScreenShapeTest : EngineTest {
    ScreenShapeTest() : EngineTest({.dev = true}) {}

    void Resize(int width, int height) {
        driver->Resize(width, height);
        // Components notice the new size while a frame runs, so expectations may only follow after
        // one.
        Frames();
    }

    SceneObject& screen = kit::ScreenCanvas(SceneObject::Create("Screen"));
};

TEST_F(ScreenShapeTest, TheModeFollowsTheShapeOnlyWithAutoRotation) {
    std::string heard;
    // Lower-case letters stand for ResolutionChecker's own lists and capitals for the global
    // events, so the string records which were called and in what order.
    const auto note = [&heard](char letter) { return [&heard, letter] { heard += letter; }; };
    screen.Add<ResolutionChecker>();
    // A second checker must not make the notices come twice.
    screen.AddChild("Second").Add<ResolutionChecker>();
    ResolutionChecker::OnScreenResolutionChanged.Add(Nobody, note('r'));
    GEvent_Resolution_ScreenResolutionChanged::RegisterListener(Nobody, note('R'));
    GEvent_Resolution_OrientationChanged::RegisterListener(Nobody, note('O'));
    ResolutionChecker::OnOrientationChanged.Add(Nobody, note('o'));
    GEvent_Resolution_OrientationChanged_After::RegisterListener(Nobody, note('A'));
    ResolutionChecker::OnAfterScreenModeChanged.Add(Nobody, note('a'));

    ResolutionChecker::InitializeResChecker(Orientation::Portrait);
    EXPECT_FALSE(Screen::allowedRotations.landscapeLeft);
    Resize(900, 500);
    // The window is now wide, but without auto-rotation the mode stays portrait and only the size
    // is announced. The exchange empties the record for the next step.
    EXPECT_EQ(std::exchange(heard, ""), "rR");

    ResolutionChecker::DeviceAutoRotate = true;
    Resize(700, 700);
    // The order is part of the contract: size first, then orientation, then what follows it. A
    // square window counts as landscape.
    EXPECT_EQ(heard, "rROoAa");
    EXPECT_EQ(ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(ScreenShapeTest, EveryCanvasFollowsTheSafeAreaAlsoWhenTheFirstIsHidden) {
    // This helper is added first and then hidden; the visible canvas must still be updated without
    // relying on it.
    SceneObject& hidden = kit::ScreenCanvas(*screen.Parent());
    hidden.Add<SafeAreaHelper>();
    hidden.SetActive(false);
    // Never handed to the helper, which has to find it under its canvas.
    const Rect& safe = screen.AddChild("SafeArea").rect;
    SceneObject& top = screen.AddChild("Top");
    screen.Add<SafeAreaHelper>().TopSafeZoneRT = top;
    Frames();
    EXPECT_EQ(safe.AnchorMax(), (Vec2{1, 1}));

    SafeAreaHelper::Sim = SafeAreaHelper::SimDevice::iPhoneX;
    Resize(1000, 2000);
    EXPECT_NEAR(SafeAreaHelper::GetSafeArea().min.y, 83.744, 0.01);
    // The top loses 1 - 0.9458 = 0.0542 of the height. Turned on its side, the same share goes
    // from the left, which is the minimum x below.
    EXPECT_NEAR(safe.AnchorMax().y, 0.9458, 1e-4);
    EXPECT_EQ(top.rect.AnchorMin(), (Vec2{0, safe.AnchorMax().y}));
    Resize(2000, 1000);
    EXPECT_NEAR(safe.AnchorMin().x, 0.0542, 1e-4);
    EXPECT_TRUE(SafeAreaHelper::IsLeftSafeArea() && SafeAreaHelper::IsRightSafeArea());
    EXPECT_TRUE(SafeAreaHelper::IsBottomSafeArea() && !SafeAreaHelper::IsTopSafeArea());
}

TEST_F(ScreenShapeTest, AShiftReplacesTheOneBefore) {
    screen.Add<ResolutionChecker>();
    SceneObject& object = screen.AddChild("Capsule", [](SceneObject& capsule) {
        capsule.rect.SetPosition({7, 10});
        capsule.Add<UICapsuleScalerMover>().OriginalResolution = {1080, 1920};
    });
    Resize(1080, 2340);
    // A quarter of the extra height is added: (2340 - 1920) / 4 = 105, and 10 + 105 = 115.
    EXPECT_EQ(object.rect.Position(), (Vec2{7, 115}));
    // Switching off and on must not add the shift again, which would give 220.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(object.rect.Position(), (Vec2{7, 115}));
    Resize(1080, 1600);
    // Counted from the original 10 and not from 115: (1600 - 1920) / 4 = -80, so -70. Shifts that
    // piled up would give 35.
    EXPECT_EQ(object.rect.Position(), (Vec2{7, -70}));
}

TEST_F(ScreenShapeTest, CanvasesAndRectanglesTakeTheScreensMeasure) {
    const auto scaleOn = [this](int width, int height, bool vertical) {
        Resize(width, height);
        // The canvas is built after the resize, so each call measures a new one at the size just
        // set.
        const auto build = [vertical](SceneObject& object) {
            object.Add<Canvas>(0, CanvasSpace::ConstantPixelSize);
            object.Add<CanvasRescaler>().isVertical = vertical;
        };
        return screen.Parent()->AddChild("Canvas", build).Get<Canvas>()->ScaleFactor();
    };
    EXPECT_FLOAT_EQ(scaleOn(2340, 1080, true), 1);
    EXPECT_FLOAT_EQ(scaleOn(720, 1280, false), 2.0f / 3);
    // Here the height decides: 2340 / 1920 = 1.21875.
    EXPECT_FLOAT_EQ(scaleOn(1080, 2340, true), 1.21875f);
    // The window is still 1080 by 2340 from the call above, so the box shrinks by that scale: 1080
    // / 1.21875 = 886.15.
    EXPECT_NEAR(kit::Group(screen, "Box", At({}, {1080, 1920})).Add<CanvasChecker>().GetRect().Size().x, 886.15, 0.01);
}

TEST_F(ScreenShapeTest, AListCentresAnItemAndTellsHowNearTheOthersAre) {
    SceneObject& list = kit::Group(screen, "List", At({100, 200}, {400, 400}));
    SceneObject& content = kit::Group(list, "Content", At({}, {400, 2000}));
    for (int row = 0; row < 5; ++row) kit::Group(content, "Row", At({50, -96.0f * row}, Square(90)));
    list.Add<ScrollView>().content = content;
    auto& centring = list.Add<ScrollRectEnsureVisible>();
    centring.CenterOnItem(content.Child(1));
    // The list only moves along its length; centring must not pull it sideways, though the rows
    // start at x 50.
    EXPECT_NEAR(content.rect.Position().x, 0, 0.01);

    std::vector<float> factors;
    centring.CheckAlpha([&](int, SceneObject&, float factor) { factors.push_back(factor); });
    // Rows lie 96 apart, and each step costs half of the factor. The matcher also compares
    // lengths, so exactly three of the five rows may be reported.
    EXPECT_THAT(factors, testing::Pointwise(testing::FloatNear(1e-3f), {1.0f, 0.5f, 0.0f}));
    // A mask of no size must give 0, not the result of a division by zero.
    centring.alphaMaskSize = 0;
    centring.CheckAlpha([](int, SceneObject&, float factor) { EXPECT_EQ(factor, 0); });
}

TEST_F(ScreenShapeTest, LockingKeepsTheModeThatTheScreenIsInOnlyWithAutoRotation) {
    Resize(900, 500);
    for (const bool autoRotate : {false, true}) {
        ResolutionChecker::DeviceAutoRotate = autoRotate;
        ResolutionChecker::LockScreenRotation();
        // The window is wide: with auto-rotation the lock keeps landscape, without it the lock
        // falls back to portrait.
        EXPECT_EQ(Screen::allowedRotations.landscapeLeft, autoRotate);
        EXPECT_EQ(Screen::allowedRotations.portrait, !autoRotate);
    }
}

TEST_F(ScreenShapeTest, MasksFillTheRoomBesideTheBorderAndWhatIsMissingIsSkipped) {
    auto& masks = screen.Add<MaskSize>();
    masks.leftMask = screen.AddChild("Left");
    // Runs a frame while parent and border are still unset; the check of the log at the end covers
    // this one too.
    Frames();
    masks.maskParent = kit::Group(screen, "Parent", At({}, {1000, 100}));
    masks.border = kit::Group(screen, "Border", At({}, {600, 100}));
    Frames();
    // The border leaves 1000 - 600 = 400, half of it for each side. No right mask is set, and that
    // must not matter.
    EXPECT_EQ(masks.leftMask->rect.SizeDelta(), (Vec2{200, 0}));
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
