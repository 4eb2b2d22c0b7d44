/*
 * Presses buttons, a switch and a toggle, and checks what is heard, when, and in which animation
 * state. The fixture builds one button with an animator and writes its three events into a single
 * list, so the order between them can be compared. Time passes only through Frames and Step, which
 * makes the moment between a press and its delayed event exact.
 */
#include "Engine/Animation/Animator.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Kit/Switches.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/Widgets/SwitchController.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

/// A button whose "pulse" lasts a quarter of a second at the speed of a press.
struct ButtonTest : EngineTest {
    ButtonTest() {
        root.rect.SetSize({400, 200});
        // Without a graphic that catches taps, Tap would find nothing to hit on this object.
        root.Add<Image>().catchesTaps = true;
        animator.Layer().State("Idle").State("pulse", Clip(1)).State("shake", Clip(1));
        button.myAnimator = animator;
        Note(button.OnClickDown_zero, "down at once");
        Note(button.OnClickDown, "down");
        Note(button.OnClick, "click");
    }

    void Note(Event<>& event, const char* name) {
        event.Add(Nobody, [this, name] { heard.emplace_back(name); });
    }

    SceneObject& root = kit::ScreenCanvas(SceneObject::Create("Screen")).AddChild("button");
    Animator& animator = root.Add<Animator>();
    AnimTButton& button = root.Add<AnimTButton>();
    std::vector<std::string> heard;
};

TEST_F(ButtonTest, APressIsHeardAtOnceAndAfterItsAnimationAndBlocksTheNextMeanwhile) {
    // Presses have to work while the game is paused, so game time stands still for this test.
    Time::scale = 0;
    button.OnPointerDown({});
    button.OnPointerDown({});
    EXPECT_EQ(animator.speed, 4);
    // The clip of one second at speed 4 takes 0.25 s, which is 15 frames at 60 a second. After 14
    // the delayed event must still be missing, and the second press has left no trace.
    Frames(14);
    EXPECT_THAT(heard, ElementsAre("down at once"));
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("down at once", "down"));
    EXPECT_EQ(animator.speed, 1);

    heard.clear();
    button.allow_dobleClick_down = true;
    button.OnPointerDown({});
    button.OnPointerDown({});
    Step(1);
    EXPECT_THAT(heard, ElementsAre("down at once", "down at once", "down", "down"));
    // The second press began while the speed was already 4, and yet the animator must return to 1.
    EXPECT_EQ(animator.speed, 1);
}

TEST_F(ButtonTest, DisablingDropsAPendingPressAndLeavesItReadyAndRaised) {
    button.OnPointerDown({});
    ASSERT_TRUE(animator.GetBool("pressed"));
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_FALSE(animator.GetBool("pressed"));
    EXPECT_EQ(animator.speed, 1);
    Tap(root);
    Step(1);
    // The first press adds only its immediate event, since disabling dropped the delayed one. In
    // the tap, "click" comes before "down" because the release does not wait for the animation.
    EXPECT_THAT(heard, ElementsAre("down at once", "down at once", "click", "down"));
}

TEST_F(ButtonTest, OneThatIsNotInteractableComesUpChangesItsLookAndOnlyShakes) {
    button.use_Advanced = button.Animate_Disabled = true;
    button.myImage = root.Get<Image>();
    button.color_disabled = Color::Black();
    button.OnPointerDown({});
    // The button is disabled while held down, so the release must still bring it up.
    button.SetInteractable(false);
    button.OnPointerUp({});
    EXPECT_FALSE(animator.GetBool("pressed"));
    EXPECT_EQ(button.myImage->GetColor(), Color::Black());
    Step(1);

    // Drops what the earlier press left in the list, so that only the tap on the disabled button
    // counts.
    heard.clear();
    Tap(root);
    EXPECT_EQ(animator.CurrentState(), "shake");
    Step(1);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ButtonTest, ASpeedOfZeroSkipsTheAnimation) {
    button.animator_speed = 0;
    button.OnPointerDown({});
    // At speed 0 an animation would never end, so the delayed event comes without waiting for it.
    Frames();
    EXPECT_THAT(heard, ElementsAre("down at once", "down"));
}

TEST_F(ButtonTest, ASwitchSlidesAndActsOnEachTap) {
    SwitchController& control = kit::Switch(*root.Parent(), "switch", anchor::Center, {0, 400});
    // The action reads the state, so "on" after the first tap shows that the state changes before
    // the action runs.
    control.action = {Nobody, [&] { heard.emplace_back(control.state ? "on" : "off"); }};
    const Rect& knob = control.Object().FindChild("Knob")->rect;
    for (const float side : {1.0f, -1.0f}) {
        Tap(control.Object());
        Step(0.3);
        // Multiplying by the side lets one comparison serve both ends: above 30 when on, below -30
        // when off.
        EXPECT_GT(knob.Position().x * side, 30);
    }
    EXPECT_THAT(heard, ElementsAre("on", "off"));
}

TEST_F(ButtonTest, AToggleJumpsOrSlidesToWhatItIsTold) {
    Animator& toggle = kit::AddToggle(*root.Parent(), "toggle", anchor::Center, {0, 400}).animator;
    const Rect& knob = toggle.Object().FindChild("Knob")->rect;
    // While instant is set the knob jumps to its end. Once it is cleared, the knob is still on its
    // way after two frames and arrives at -41 within the next 0.3 s.
    toggle.SetBool("instant", true);
    toggle.SetBool("active", true);
    Frames();
    EXPECT_FLOAT_EQ(knob.Position().x, 41);
    toggle.SetBool("instant", false);
    toggle.SetBool("active", false);
    Frames(2);
    EXPECT_GT(knob.Position().x, -30);
    Step(0.3);
    EXPECT_FLOAT_EQ(knob.Position().x, -41);
}

}  // namespace
}  // namespace zorvan
