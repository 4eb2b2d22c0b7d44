/*
 * Checks the widgets that fade, cover or block the screen, and above all when their callbacks run.
 * Most tests pass the fixture's shared `count` action and compare `calls` after some simulated
 * time, so a callback that is lost, repeated or early shows up as a wrong number. Covers are built
 * by AddCover, and their alpha runs against that of the content: content at 1 means a cover at 0.
 */
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/Widgets/Fades/BlackBlock.h"
#include "ZorvanPlugins/Widgets/Fades/FadeCanvas.h"
#include "ZorvanPlugins/Widgets/Fades/FadePopUp.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

struct FadeTest : EngineTest {
    FakeFadeCanvas& AddCover() {
        FakeFadeCanvas& cover = screen.AddChild("Cover").Add<FakeFadeCanvas>();
        // Lets faders reach this cover without being handed it; no test passes it to one.
        cover.isSingleton = true;
        cover.FakeBackground = kit::Plain(cover.Object(), "Picture", Fill(), Color::White());
        return cover;
    }

    SceneObject& screen = kit::ScreenCanvas(SceneObject::Create("Screen"));
    int calls = 0;
    // Bound to Nobody, so no scene object's end can drop it. It captures the fixture, whose
    // counter it raises.
    const Action count{Nobody, [this] { ++calls; }};
};

TEST_F(FadeTest, APanelRunsEachCallbackOnceAndDropsThoseOfAnAnimationThatItLeft) {
    auto& panel = kit::AddOverlay(SceneObject::Create("Panel")).animation;
    panel.StartEnterAnimation(count);
    // The same animation is asked for twice before it ends: both callbacks wait for the end and
    // then run once each.
    panel.StartEnterAnimation(count);
    Frames(3);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 2);

    panel.StartExitAnimation(count);
    Frames(3);
    // Turning back after three frames drops the exit's callback, and the next turn drops this one
    // too. Neither may run later, when a full exit and a full entry have ended, so the count stays
    // at 2.
    panel.StartEnterAnimation(count);
    Frames(3);
    panel.StartExitAnimation();
    Step(1);
    panel.StartEnterAnimation();
    Step(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(FadeTest, AnInactivePanelEntersOnceItIsActive) {
    auto& panel = kit::AddOverlay(SceneObject::Create("Panel")).animation;
    panel.Object().SetActive(false);
    panel.StartEnterAnimation(count);
    Step(1);
    EXPECT_FALSE(panel.myAnimator()->GetBool("active"));
    panel.Object().SetActive(true);
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, APanelWithoutAnAnimatorSaysSoAndEndsAtOnce) {
    CloudServices_Template::DependenciesValid = true;
    auto& panel = screen.Add<Template_Animation_UIPanel>();
    panel.StartEnterAnimation(count);
    panel.StartExitAnimation(count);
    // Both callbacks have run before a single frame has passed, so callers waiting for a panel are
    // not stuck when it has no animator.
    EXPECT_EQ(calls, 2);
    Frames(3);
    EXPECT_EQ(ServiceCalls("crash", "RecordException").at(0)["message"],
              "Template_Animation_UIPanel: ANIMATOR NOT FOUND");
}

TEST_F(FadeTest, TheCoverSwitchesOffWhatItHidesAndItselfWhenItIsClear) {
    FakeFadeCanvas& cover = AddCover();
    SceneObject& board = screen.AddChild("Board");
    // The empty entry checks that a missing object is passed over.
    cover.objetsToDisable = {board, nullptr};
    float reported = -1;
    // The arguments are the content's alpha, from and to, then the seconds. Content that ends at 0
    // means a cover at 1, which is the value reported, and no duration means that it happens
    // within the call.
    cover.FadeTo(1, 0, 0, {Nobody, [&](float alpha) { reported = alpha; }});
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(board.IsActive());

    cover.FadeTo(0, 1, 0.5f, {Nobody, [&](float alpha) { reported = alpha; }});
    // What lies behind must be back as soon as the cover starts to clear, not when it has gone.
    EXPECT_TRUE(board.IsActive());
    // Fifteen frames are 0.25 seconds at sixty a second, half of the fade. Sixteen more make 31,
    // one past its end.
    Frames(15);
    EXPECT_NEAR(cover.alpha(), 0.5f, 0.01f);
    Frames(16);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(cover.FakeBackground->IsLive());

    cover.SetAlpha(0.25f);
    EXPECT_EQ(cover.alpha(), 0.75f);
    EXPECT_TRUE(cover.FakeBackground->IsLive());
}

TEST_F(FadeTest, GraphicsEndOffExactlyWhenTheContentEndsHidden) {
    AddCover();
    Image& content = kit::Plain(screen, "Content", Fill(), Color::White());
    FadeCanvas& fader = screen.Add<FadeCanvas>();
    fader.myCG = content.Object().Add<CanvasGroup>();
    fader.disabler = content.Object().Add<GraphicDisabler>();
    for (const bool byCover : {false, true}) {
        fader.UseFakeInstead = byCover;
        for (const float to : {0.0f, 1.0f}) {
            fader.FadeTo(1 - to, to, 0.2f, count);
            // The graphics have to be on while a fade runs in either direction, or a fade in would
            // show nothing.
            EXPECT_TRUE(content.IsEnabled());
            Step(0.3);
            EXPECT_EQ(content.IsEnabled(), to == 1) << byCover;
        }
    }
    fader.disabler = nullptr;
    fader.WaitAndFadeTo(1, 0, 0, 0.1f, count);
    Step(0.2);
    // Four fades in the loops, two ways by two directions, and the delayed one without a disabler.
    EXPECT_EQ(calls, 5);
}

TEST_F(FadeTest, APopUpsCoverCanWaitForTheScreenCover) {
    FakeFadeCanvas& screenCover = AddCover();
    FakeFadePopUp& fader = screen.AddChild("PopUp").Add<FakeFadePopUp>();
    fader.FakeBackground = kit::Plain(fader.Object(), "Picture", Fill(), Color::White());
    fader.myCG = fader.Object().Add<CanvasGroup>();
    fader.FadeTo(0, 1, 0.5f, true, {Nobody, count});
    // At 0.4 seconds the screen cover is still closing, so the pop-up is untouched. By 1.1 seconds
    // there has been time for two fades of 0.5 in a row.
    Step(0.4);
    EXPECT_EQ(fader.myCG->Alpha(), 0);
    Step(0.7);
    EXPECT_EQ(screenCover.alpha(), 1);
    EXPECT_EQ(fader.myCG->Alpha(), 1);
    EXPECT_EQ(fader.alpha(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, ABlockerCoversItsReferenceAndTakesOneTap) {
    SceneObject& object = kit::Group(screen, "Block", At({300, 300}, Square(10)));
    object.Add<Graphic>().catchesTaps = true;
    object.Add<Button>();
    BlackBlock& block = object.Add<BlackBlock>();
    block.dimensionsReference = screen;
    Frames();
    // A tap before Block must not count. The later ones land far from the object's own 10 by 10
    // square, so they reach it only if it has grown to the reference, and the second finds it
    // released.
    Tap(object);
    block.Block(count);
    Tap({10, 900});
    Tap({10, 900});
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zorvan
