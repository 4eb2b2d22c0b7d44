/*
 * Builds a small canvas with a panel and one tutorial, adds the parts a case needs and follows the
 * tutorial from entry to exit. Parts join the tutorial's component list, and the tutorial enters
 * and leaves with all of them, so the slowest sets the time. The diary records the callbacks in
 * the order they come, which is what most cases compare. Others read the alpha, position or scale
 * of a part at a chosen moment, so the steps between are as much a part of the test as the values.
 */
#include <set>

#include "Game/Tutorial/Tutorial.h"
#include "Game/Tutorial/TutorialBlockers.h"
#include "Game/Tutorial/TutorialComponent_Arrow.h"
#include "Game/Tutorial/TutorialComponents.h"
#include "Support/Diary.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Widgets/UIRayCastReciever.h"

namespace zorvan {
namespace {

class Tutorials : public TracedTest {
protected:
    Tutorials() {
        // Cases that don't test the record leave the player's profile alone.
        tutorial.AutoMarkCompleted = false;
        tutorial.MainPanel = panel;
        panel.rect.Stretch();
        // The panel starts switched off. A case that starts no tutorial has to switch it on
        // itself.
        panel.SetActive(false);
    }

    template <class Kind>
    Kind& AddPart() {
        Kind& part = panel.AddChild("Part").Add<Kind>();
        // A part takes part in the entry and the exit only through this list, not by being a child
        // of the panel.
        tutorial.Components.push_back(part);
        return part;
    }
    TutorialComponent_Label& AddLabel(float seconds) {
        auto& label = AddPart<TutorialComponent_Label>();
        label.Label_RT = label.Object();
        // The group starts at 0.8 instead of 1, so a test can tell that a fade gives back the
        // label's own alpha.
        label.Label_CG = label.Object().Add<CanvasGroup>(0.8f);
        label.AnimationTime = seconds;
        return label;
    }
    SceneObject& AddTarget(Vec2 position) {
        return canvas.AddChild("Target", [=](SceneObject& it) {
            it.rect.SetPosition(position).SetSizeDelta({200, 100});
        });
    }
    void Begin() { tutorial.StartTutorial(diary.Writes("entered"), diary.Writes("closed")); }

    Diary diary;
    // The canvas is declared before the panel and the tutorial because their initialisers add
    // children to it.
    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
    SceneObject& panel = canvas.AddChild("Panel");
    Tutorial& tutorial =
        *canvas.AddChild("Tutorial", [](SceneObject& it) { it.Add<Tutorial>().Alias = "A"; }).Get<Tutorial>();
};

TEST_F(Tutorials, FinishRequestsWaitForTheEntryAndOnlyAddTheirCallbacks) {
    AddLabel(0.1f);
    TutorialComponent_Label& slow = AddLabel(0.5f);
    slow.OnComponentEnded.Add(diary.Writes("left"));
    Begin();
    // The second start is refused with a warning, so "entered" is written once.
    Begin();
    EXPECT_EQ(Warnings().size(), 1u);
    Step(0.2);
    tutorial.FinishTutorial(diary.Writes("first"));
    tutorial.FinishTutorial(diary.Writes("second"));
    // At 0.7 seconds the entry of 0.5 is over and the exit that waited for it is running. The
    // third request therefore comes in the middle of the exit, and it adds its callback without
    // starting another.
    Step(0.5);
    EXPECT_EQ(diary.Take(), "entered");
    tutorial.FinishTutorial(diary.Writes("third"));
    EXPECT_TRUE(Tutorial::IsAnyTutorialActive());
    Step(0.5);
    EXPECT_EQ(diary.Take(), "left closed first second third");
    EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
    EXPECT_FLOAT_EQ(slow.Label_CG->Alpha(), 0.8f);
}

TEST_F(Tutorials, OneWithoutComponentsClosesAtOnce) {
    Begin();
    // Nothing has to be animated, so both callbacks run inside the start, the closing one first.
    EXPECT_EQ(diary.Take(), "closed entered");
    EXPECT_FALSE(tutorial.isActive());
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(Tutorials, OneThatWasCancelledInItsEntryCanBeShownAgain) {
    AddLabel(0.5f);
    tutorial.StartTutorial({}, {});
    Step(0.2);
    tutorial.CancelTutorial(false);
    EXPECT_FALSE(tutorial.isAnimating());
    Begin();
    // The new entry takes its full half second, with nothing carried over from the 0.2 seconds of
    // the cancelled one.
    Step(0.6);
    EXPECT_EQ(diary.Take(), "entered");
}

TEST_F(Tutorials, AreRecordedOnceAndOnlyWhenTheyMayMarkThemselves) {
    AddLabel(0.1f);
    const auto timesRecorded = [] { return std::ranges::count(GameFlow::CurrentProfile()->TutorialsCompleted, "A"); };
    // The profile is kept between the rounds, so their order matters: the count is 0 without
    // marking, 1 after the first marked round and still 1 after the second.
    for (const bool marks : {false, true, true}) {
        tutorial.AutoMarkCompleted = marks;
        Begin();
        Step(0.2);
        tutorial.FinishTutorial();
        Step(0.2);
        EXPECT_EQ(timesRecorded(), marks ? 1 : 0);
    }
    EXPECT_EQ(diary.Take(), "entered closed entered closed entered closed");
}

TEST_F(Tutorials, AreListedWhileEnabledAndTheFirstKeepsItsAlias) {
    canvas.AddChild("Twin", [](SceneObject& it) { it.Add<Tutorial>().Alias = "A"; });
    EXPECT_EQ(Tutorial::GetTutorial("A"), &tutorial);
    tutorial.SetEnabled(false);
    // The twin doesn't move up when the first one leaves the list; the alias is simply gone.
    EXPECT_FALSE(Tutorial::IsTutorial("A"));
}

TEST_F(Tutorials, AMaskWithTooFewBlockersStillReportsItsStart) {
    AddPart<TutorialComponent_RCMask>().Mask = panel.AddChild("Hole");
    Begin();
    Frames(2);
    EXPECT_EQ(diary.Take(), "entered");
    // The missing blockers are logged as an error, and the entry goes on without them.
    EXPECT_THAT(Errors(), testing::ElementsAre("TutorialComponent_Blocker: No hay 4 blockers!"));
}

TEST_F(Tutorials, TheFinishButtonWaitsForTheEntry) {
    auto& button = AddPart<TutorialComponent_FinishButton>();
    button.Button_RT = button.Object();
    Begin();
    // A press during the entry is dropped, not kept for later as FinishTutorial does. Two seconds
    // on, the tutorial is still open.
    button.FinishButton();
    Step(2);
    EXPECT_EQ(diary.Take(), "entered");
    button.BackPanelClicked();
    Step(0.6);
    EXPECT_EQ(diary.Take(), "closed");
}

TEST_F(Tutorials, AFocusCoversAnElementAndFindsAnObjectThroughTheCamera) {
    auto& focus = AddPart<TutorialComponent_Focus_Soft>();
    focus.Mask_RT = focus.Object();
    focus.Squared = true;
    focus.Offset_Vector = {10, 20};
    tutorial.SetTarget_UIElement(AddTarget({100, -300}));
    Begin();
    Frames(1);
    EXPECT_LT(Distance(focus.GetRect().Position(), {100, -300}), 0.1f);
    // Squared takes the longer side of the 200 by 100 target for both, and the offset is added to
    // that: 200 + 10 and 200 + 20.
    EXPECT_EQ(focus.GetRect().Size(), (Vec2{210, 220}));

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.GetRect().SetPosition({40, 40});
    SceneObject& thing = SceneObject::Create("Thing");
    // Half the camera's size above its centre is the upper edge of the view, which on the canvas
    // is 480 above the middle.
    thing.rect.SetPosition({40, 40 + camera.Size() / 2});
    // The running tutorial is cancelled first, since a second start would be refused.
    tutorial.CancelTutorial(false);
    tutorial.SetTarget_WorldElement(thing);
    Begin();
    Frames(1);
    EXPECT_LT(Distance(focus.GetRect().Position(), {0, 480}), 0.1f);
}

TEST_F(Tutorials, AnArrowTravelsAndComesBackDimmed) {
    auto& arrow = AddPart<TutorialComponent_Arrow>();
    arrow.Arrow_RT = arrow.Object();
    arrow.Arrow_CG = arrow.Object().Add<CanvasGroup>();
    arrow.InitialPos.RectTransform = AddTarget({-200, 0});
    arrow.FinalPos.RectTransform = AddTarget({200, 0});
    arrow.PingPong = true;
    Begin();
    Step(1);
    // After one second the arrow is about halfway between -200 and 200, at full alpha. At 1.6
    // seconds it is on its way back, at half.
    EXPECT_NEAR(arrow.GetRect().Position().x, 0, 30);
    EXPECT_EQ(arrow.Arrow_CG->Alpha(), 1);
    Step(0.6);
    EXPECT_EQ(arrow.Arrow_CG->Alpha(), 0.5f);
}

TEST_F(Tutorials, TheBlockerLetsTapsThroughOnlyBetweenEntryAndExit) {
    // The label's half second keeps the entry going, so the blocker can be seen live before it
    // lets go.
    AddLabel(0.5f);
    auto& block = AddPart<TutorialComponentBlock>();
    block.Blocker = block.Object().Add<UIRayCastReciever>();
    Begin();
    EXPECT_TRUE(block.Blocker->IsLive());
    Step(0.6);
    EXPECT_FALSE(block.Blocker->IsLive());
    tutorial.FinishTutorialWithDelay();
    // The delayed finish leaves the blocker open for a moment: it is still off after 0.05 seconds
    // and live again by 0.15.
    Step(0.05);
    EXPECT_FALSE(block.Blocker->IsLive());
    Step(0.1);
    EXPECT_TRUE(block.Blocker->IsLive());
}

TEST_F(Tutorials, ASecondFadeOfOneGraphicReportsAtOnceAndLeavesTheFirstAlone) {
    TutorialComponent_Label& label = AddLabel(0.5f);
    Graphic& graphic = label.Object().Add<Graphic>();
    // No tutorial is started here to show the panel, and the fade is to run on an active object.
    panel.SetActive(true);
    label.LerpAlphaColor(graphic, 0, 0.6f, diary.Writes("first"));
    // The second fade is turned away but still reports at once, so a caller that waits for it is
    // not left hanging. The graphic ends at the 0.6 of the first.
    label.LerpAlphaColor(graphic, 1, 0, diary.Writes("second"));
    EXPECT_EQ(diary.Take(), "second");
    Step(0.6);
    EXPECT_EQ(diary.Take(), "first");
    EXPECT_FLOAT_EQ(graphic.Alpha(), 0.6f);
}

TEST_F(Tutorials, AFocusWobblesWithinItsLimitsAndGetsItsSizeBack) {
    auto& focus = AddPart<TutorialComponent_Focus>();
    focus.Mask_RT = focus.Object();
    Begin();
    Step(0.6);
    // The set is sorted, so its first and last entries are the smallest and the largest scale. The
    // 70 frames have to cover a swing to both limits.
    std::set<float> scales;
    for (int frame = 0; frame < 70; ++frame) {
        Frames();
        scales.insert(focus.GetRect().Scale().x);
    }
    EXPECT_NEAR(*scales.begin(), 0.9f, 0.001);
    EXPECT_NEAR(*scales.rbegin(), 1.1f, 0.001);
    tutorial.FinishTutorial();
    Step(0.6);
    // The exit restores the scale to exactly 1, wherever the wobble stood when the finish was
    // asked for.
    EXPECT_EQ(focus.GetRect().Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace zorvan
