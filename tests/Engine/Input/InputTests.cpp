/*
 * Checks which object hears a tap, drag or wheel, what inspection reports as tappable, and how raw
 * input is spread over frames. In the Taps tests, recorders on the targets append short marks to
 * one shared string, so a single comparison covers both who was called and in which order. Points
 * are given in canvas units around the middle and turned into pixels by PixelOf. The FrameInput
 * tests need no canvas and ask Input directly.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/Pointer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Inspection.h"
#include "Support/CanvasTest.h"

namespace zorvan {
namespace {

// Marks a press with "v", a release with "^" and a click with "!", each after its name, so a full
// tap on "a" reads "ava^a!". The string is held by reference and has to outlive the recorder.
struct TapRecorder : Component, PointerHandler {
    TapRecorder(std::string& heard, std::string name) : heard(heard), name(std::move(name)) {}

    void OnPointerDown(const PointerEvent&) override { heard += name + "v"; }
    void OnPointerUp(const PointerEvent&) override { heard += name + "^"; }
    void OnPointerClick(const PointerEvent&) override { heard += name + "!"; }

    std::string& heard;
    std::string name;
};

// Brackets a drag and writes the vertical movement between, rounded to a whole number. Sideways
// movement leaves only a 0.
struct DragRecorder : Component, DragHandler {
    explicit DragRecorder(std::string& heard) : heard(heard) {}

    void OnBeginDrag(const PointerEvent&) override { heard += "("; }
    void OnDrag(const PointerEvent& event) override { heard += std::to_string(std::lround(event.delta.y)); }
    void OnEndDrag(const PointerEvent&) override { heard += ")"; }
    void OnWheel(float) override { heard += "wheel"; }

    std::string& heard;
};

class Taps : public CanvasTest {
protected:
    /// Transparent, which makes no difference to taps.
    SceneObject& Target(SceneObject& parent, std::string name, Vec2 position = {}, Vec2 size = {200, 200}) {
        SceneObject& object = Place(parent, position, size);
        object.Add<Image>(Sprite(), Color::Clear()).catchesTaps = true;
        object.Add<TapRecorder>(heard, std::move(name));
        return object;
    }
    // Empties the string as it returns it, so each check sees only what came since the last one.
    std::string Heard() { return std::exchange(heard, ""); }
    std::string TapAt(Vec2 point = {}) {
        Tap(PixelOf(point));
        return Heard();
    }

    std::string heard;
};

TEST_F(Taps, GoToTheTopmostBySortOrderAndThenByTheTree) {
    SceneObject& first = Target(root, "a");
    SceneObject& second = Target(root, "b");
    EXPECT_EQ(TapAt(), "bvb^b!");
    // The new child lies on top and catches the tap but has no handler, so the tap climbs to its
    // parent, "b".
    Place(second).Add<Image>().catchesTaps = true;
    EXPECT_EQ(TapAt(), "bvb^b!") << "up to the nearest handler";
    Canvas& raised = first.Add<Canvas>(1);
    EXPECT_EQ(TapAt(), "ava^a!");
    raised.SetSortOrder(-1);
    EXPECT_EQ(TapAt(), "bvb^b!");
    second.Destroy();
    // With "b" gone only "a" could answer, so the silence shows that a disabled canvas takes its
    // targets out of reach.
    raised.SetEnabled(false);
    EXPECT_EQ(TapAt(), "");
}

TEST_F(Taps, RespectRotationMasksAndGroups) {
    Target(root, "back", {}, {1080, 1920});
    SceneObject& panel = Place(root, {}, {400, 400});
    // Turned by 90 degrees, the bar covers 50 units to each side and 400 up and down. So {150, 0}
    // misses it and {0, 300} hits it, until the mask cuts the panel off at 200.
    Target(panel, "bar", {}, {800, 100}).rect.SetRotation(90);
    EXPECT_THAT(TapAt({150, 0}), testing::EndsWith("back!"));
    EXPECT_THAT(TapAt({0, 300}), testing::EndsWith("bar!"));
    panel.Add<Mask>();
    EXPECT_THAT(TapAt({0, 300}), testing::EndsWith("back!"));

    // An alpha of 0 does not stop taps. A group that is not interactable still swallows them, so
    // "back" hears nothing until catchesTaps is off as well.
    CanvasGroup& group = panel.Add<CanvasGroup>(0);
    EXPECT_THAT(TapAt(), testing::EndsWith("bar!"));
    group.interactable = false;
    EXPECT_EQ(TapAt(), "");
    group.catchesTaps = false;
    EXPECT_THAT(TapAt(), testing::EndsWith("back!"));
}

TEST_F(Taps, ClickUnlessTheFingerLeavesOrDrags) {
    SceneObject& list = Place(root);
    Target(list, "a");
    const auto slide = [&](float units) {
        driver->Press(PixelOf({}));
        driver->Move(PixelOf({0, units}));
        driver->Release();
        return Heard();
    };
    // The target reaches 100 units from its middle. A slide of 80 ends inside and clicks, while
    // one of 300 ends outside and only releases.
    EXPECT_EQ(slide(80), "ava^a!");
    EXPECT_EQ(slide(300), "ava^");
    list.Add<DragRecorder>(heard);
    EXPECT_EQ(slide(10), "ava^a!");
    // Once the drag begins, the pressed target gets its release but no click. The 80 units arrive
    // as 40 because the delta is in pixels.
    EXPECT_EQ(slide(80), "ava^(40)");
    driver->Send(platform::WheelInput{270, 480, 1});
    EXPECT_EQ(Heard(), "wheel");
}

TEST_F(Taps, EndQuietlyWhenTheTargetGoesOrInputIsReset) {
    Target(root, "back");
    // Each run puts a new "a" above "back", which must never hear the release meant for a vanished
    // target. A reset differs from the other two: the target still exists and is told of the
    // release, but not of a click.
    const auto interrupted = [&](auto interrupt) {
        SceneObject& target = Target(root, "a");
        driver->Press(PixelOf({}));
        interrupt(target);
        Frames();
        driver->Release();
        return Heard();
    };
    EXPECT_EQ(interrupted([](SceneObject& target) { target.Destroy(); }), "av");
    EXPECT_EQ(interrupted([](SceneObject& target) { target.SetActive(false); }), "av");
    EXPECT_EQ(interrupted([](SceneObject&) { Input::Reset(); }), "ava^");
}

TEST_F(Taps, ReachTheNextHandlerAfterOneThrows) {
    SceneObject& object = Place(root);
    object.Add<Graphic>().catchesTaps = true;
    object.Add<Button>().OnClick.Add(Nobody, [] { throw std::runtime_error("broken button"); });
    object.Add<TapRecorder>(heard, "a");
    EXPECT_EQ(TapAt(), "ava^a!");
    EXPECT_EQ(LogLines("broken button").size(), 1u);
}

TEST_F(Taps, AreSeenByInspectionOnlyWhereTheyWouldArrive) {
    Target(root, "covered");
    SceneObject& cover = Target(root, "cover");
    // The canvas is 1080 units wide, so this image lies wholly outside and must not be listed.
    Place(root, {2000, 0}).Add<Image>();
    const std::vector<InspectedItem> items = Inspect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].tappable);
    EXPECT_TRUE(items[1].tappable && items[1].object == &cover);
    // 200 units are 100 pixels, centred on pixel {270, 480}, which puts the corner at {220, 430}.
    EXPECT_LT(Distance(items[1].box.min, {220, 430}), 0.01f);
}

TEST_F(Taps, AreMeasuredByInspectionWhereAFingerReachesThem) {
    SceneObject& button = Target(root, "button", {}, {80, 80});
    // Reaches beyond the picture, and passes its taps up.
    Place(button, {}, {120, 120}).Add<Graphic>().catchesTaps = true;
    // Gives the button's reach in pixels, or zero if it cannot be tapped. The tappable test comes
    // first, as only those items are sure to have a recorder here.
    const auto reach = [] {
        for (const InspectedItem& item : Inspect()) {
            if (item.tappable && item.object->Get<TapRecorder>()->name == "button") return item.reach;
        }
        return Vec2{};
    };
    // Two units to a pixel.
    EXPECT_EQ(reach(), (Vec2{60, 60}));
    // Covers x from 20 to 220, and so 40 of the 120 units the button can be reached on. Exactly 40
    // pixels would remain. The height stays whole because the column through the middle is free.
    SceneObject& neighbour = Target(root, "neighbour", {120, 0}, {200, 40});
    EXPECT_NEAR(reach().x, 41.25f, 0.01f) << "the neighbour covers the outer third of one side, to a probe";
    EXPECT_EQ(reach().y, 60);
    neighbour.Destroy();
    button.Child(0).Destroy();
    Frames();
    EXPECT_EQ(reach(), (Vec2{40, 40}));
}

using FrameInput = EngineTest;

// Without the spreading, a press and release queued together would cancel out before any frame saw
// the button down. Positions are counted from the bottom, so 60 from the top of 960 becomes 900.
TEST_F(FrameInput, SpreadsAQuickTapOverTwoFrames) {
    using Kind = platform::PointerInput::Kind;
    Input::Queue(platform::PointerInput{Kind::Press, 10, 60});
    Input::Queue(platform::PointerInput{Kind::Release, 10, 60});
    Frames();
    EXPECT_TRUE(Input::MouseWentDown() && Input::MouseIsDown() && !Input::MouseWentUp());
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 900}));
    Frames();
    EXPECT_TRUE(Input::MouseWentUp() && !Input::MouseIsDown());
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(FrameInput, IsIdleUnderACaptureWhoseNewestGetsTheBackKey) {
    std::optional<InputCapture> older, newer;
    // Each action removes its own capture while it is being called, so the next back key goes to
    // the one below. BackPressed stays false for a key that a capture has taken.
    older.emplace(Action{Nobody, [&] { older.reset(); }});
    newer.emplace(Action{Nobody, [&] { newer.reset(); }});
    driver->Press({10, 10});
    EXPECT_FALSE(Input::MouseIsDown());
    driver->Send(platform::KeyInput{});
    EXPECT_TRUE(older && !newer);
    driver->Send(platform::KeyInput{});
    EXPECT_FALSE(older || Input::BackPressed());
    EXPECT_TRUE(Input::Touches().empty());
    driver->Send(platform::KeyInput{});
    EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
}  // namespace zorvan
