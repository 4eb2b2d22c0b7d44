/*
 * Plays animators, bodies and particles frame by frame and checks what they did and when. The
 * Animators fixture puts one animator on an object, and its tests give the layer states whose clip
 * events write words into a Diary. Take hands over what was written since the last Take, so a test
 * alternates between letting time pass and reading the diary. The arithmetic rests on sixty frames
 * a second. Poses are read from the object's rect, and the Motions tests do the same with a body's
 * rect and a particle mesh.
 */
#include <cmath>
#include <optional>

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/Body.h"
#include "Engine/Motion/Particles.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

// Writes "+name" on entering and "-name" on leaving, so that a chain of transitions can be read
// back in order.
struct NotedState : StateBehaviour {
    NotedState(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {}

    void OnStateEnter(Animator&) override { diary.Write("+" + name); }
    void OnStateExit(Animator&) override { diary.Write("-" + name); }

    Diary& diary;
    std::string name;
};

struct Animators : EngineTest {
    void AddNoted(const std::string& name, Clip clip = Clip()) {
        layer.State(name, std::move(clip), std::make_shared<NotedState>(diary, name));
    }

    Diary diary;
    // These three are initialized in the order they stand in, and each needs the one before it.
    SceneObject& object = SceneObject::Create("animated");
    Animator& animator = object.Add<Animator>();
    AnimatorLayer& layer = animator.Layer();
};

TEST_F(Animators, EventsFireOnceAPassAlsoAcrossALongFrame) {
    // The events are added out of order on purpose; they have to come in order of their time, with
    // the one at 0 first.
    layer.State("once", Clip(0.1f).AtEnd(diary.Writes("end")).At(0.05f, diary.Writes("mid")).At(0, diary.Writes("0")));
    layer.State("loop", Clip(0.1f).Loop().At(0.05f, diary.Writes("tick")).AtEnd(diary.Writes("tock")));
    animator.speed = 16;
    Frames(3);
    EXPECT_EQ(diary.Take(), "0 mid end");

    animator.Play("loop");
    EXPECT_EQ(animator.CurrentState(), "loop");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    // At speed 16 one frame covers 16 / 60, about 0.267 s of the clip, which is two passes of 0.1
    // s and a part of the third. The ticks fall at 0.05, 0.15 and 0.25 and the tocks at 0.1 and
    // 0.2; the tock at 0.3 is still to come.
    Frames();
    EXPECT_EQ(diary.Take(), "tick tock tick tock tick");
}

TEST_F(Animators, AClipEndsOnTimeAndThenLeavesItsTargetAlone) {
    layer.State("grow", Clip().Scale(object, {{0, 0}, {0.5f, 2, Ease::OutBack}}).AtEnd(diary.Writes("end")));
    // Half a second is 30 frames, so the end must not come by frame 29.
    Frames(29);
    EXPECT_EQ(diary.Take(), "");
    Frames();
    EXPECT_EQ(diary.Take(), "end");
    EXPECT_EQ(object.rect.Scale().x, 2);
    object.rect.SetScale(5);
    // Gives the animator something to look at again, though no transition asks for it. The
    // finished clip must not put its 2 back over the 5.
    animator.SetBool("unrelated", true);
    Frames();
    EXPECT_EQ(object.rect.Scale().x, 5);
}

TEST_F(Animators, AnAnimatorAtRestAnswersWhatItIsAskedLater) {
    layer.State("shown", Clip(0.1f).AtEnd(diary.Writes("shown")));
    layer.State("hidden", Clip(0.1f).AtEnd(diary.Writes("hidden")));
    Frames(30);
    EXPECT_EQ(diary.Take(), "shown");

    // Added while the animator has long finished its clip, and the condition is met only after
    // another rest. Neither may go unnoticed.
    layer.Go("shown", "hidden").If("hide");
    Frames(30);
    animator.SetBool("hide", true);
    Frames(30);
    EXPECT_EQ(diary.Take(), "hidden");

    layer.State("gone", Clip().Scale(object, 0));
    // Without a condition this transition is due at once, so one frame is enough to show the scale
    // of 0.
    layer.Go("hidden", "gone");
    Frames();
    EXPECT_EQ(object.rect.Scale().x, 0);

    // Switching off and on starts over from the first state with "hide" cleared, so "shown" runs
    // to its end and stays. Play then runs it a second time, which makes two entries.
    object.SetActive(false);
    object.SetActive(true);
    Frames(30);
    animator.Play("shown");
    Frames(30);
    EXPECT_EQ(diary.Take(), "shown shown");
}

TEST_F(Animators, WhatAnEventActivatesHasItsPoseInTheSameFrame) {
    SceneObject& late = object.AddChild("late");
    late.SetActive(false);
    auto& lateAnimator = late.Add<Animator>();
    lateAnimator.Layer().State("hidden", Clip().Scale(late, 0)).State("shown", Clip().Scale(late, {{0, 3}, {1, 4}}));
    lateAnimator.Layer().Go("hidden", "shown").If("open");
    lateAnimator.SetBool("open", true);
    // This clip has no length, so its end event activates the object within the first frame. In
    // that same frame the late animator has to go from hidden to shown and take the first key's 3,
    // or it would be seen in a wrong pose for a frame.
    layer.State("opening", Clip().AtEnd({&late, [&late] { late.SetActive(true); }}));
    Frames();
    EXPECT_EQ(late.rect.Scale().x, 3);

    late.SetActive(false);
    // Deactivation clears the parameters and goes back to the first state, while a parameter set
    // during inactivity, as above, lasts into the activation.
    EXPECT_FALSE(lateAnimator.GetBool("open"));
    EXPECT_EQ(lateAnimator.CurrentState(), "hidden");
}

TEST_F(Animators, TransitionsChainWithinAFrameAndUseUpTheirTriggers) {
    AddNoted("a");
    AddNoted("b");
    AddNoted("c", Clip(0.1f));
    layer.Go("a", "b").IfTriggered("go");
    layer.Go("b", "c").If("count", 2);
    layer.Go("c", "a").AfterClip();
    animator.SetTrigger("go");
    animator.SetInteger("count", 2);
    // One frame passes through a and b, whose clips have no length, and stops in c, which has a
    // clip to wait for.
    Frames();
    EXPECT_EQ(diary.Take(), "+a -a +b -b +c");
    Step(1);
    // Back in a, the animator stays there because the trigger was used up. Were it still set, "-a
    // +b" would follow.
    EXPECT_EQ(diary.Take(), "-c +a");
}

TEST_F(Animators, RingsOfTransitionsAndEventsDoNotHangAFrame) {
    layer.State("a").State("b", Clip().AtEnd(diary.Writes("b")));
    layer.Go("a", "b");
    layer.Go("b", "a");
    // A second way to go round without end: an event that plays its own state again, on a clip
    // without length.
    animator.Layer(1).State("again", Clip().AtEnd({&animator, [this] { animator.Play("again"); }}));
    Frames();
    // That Frames returned is the point. How often the ring went round is left open.
    EXPECT_NE(diary.Take(), "");
}

TEST_F(Animators, AnEventThatLeavesItsClipCancelsTheRest) {
    // Another state, an inactive object, a destroyed animator and a destroyed object: after any of
    // them the rest of the clip must stay silent, and the animator may be gone already.
    const std::function<void(Animator&)> ways[]{
        [](Animator& it) { it.Play("other"); }, [](Animator& it) { it.Object().SetActive(false); },
        [](Animator& it) { it.Destroy(); }, [](Animator& it) { it.Object().Destroy(); }};
    for (const auto& leave : ways) {
        auto& it = SceneObject::Create("leaving").Add<Animator>();
        const Clip clip = Clip().At(0, diary.Writes("before")).At(0, {&it, [&] { leave(it); }});
        // The end event is added to a copy and comes after the event that leaves, so "after" in
        // the diary would mean that the clip ran on.
        it.Layer().State("first", Clip(clip).AtEnd(diary.Writes("after"))).State("other");
        Frames(2);
        EXPECT_EQ(diary.Take(), "before");
    }
}

TEST_F(Animators, OnlyThoseOnRealTimeGoOnWhileGameTimeStandsStill) {
    layer.State("wait", Clip(0.1f).AtEnd(diary.Writes("end")));
    Time::scale = 0;
    Step(1);
    EXPECT_EQ(diary.Take(), "");
    animator.realTime = true;
    Step(0.1);
    EXPECT_EQ(diary.Take(), "end");
}

TEST_F(Animators, PacedOnesPoseTogetherOnTheRealClocksGridAndLoseNoTime) {
    const auto slide = [](Animator& slider) {
        // From 0 to 600 in 10 seconds at an even pace is 60 units a second, the rate that the
        // check further down counts with.
        slider.Layer().State("slide", Clip().MoveX(slider.Object(), {{0, 0}, {10, 600, Ease::Linear}}));
        slider.realTime = true;
        slider.posesPerSecond = 8;
    };
    slide(animator);
    Frames(2);
    // One made later takes its first pose at once, and from then on poses with the rest.
    SceneObject& later = SceneObject::Create("later");
    slide(later.Add<Animator>());
    Frames();
    EXPECT_NE(later.rect.Position().x, 0);
    std::optional<std::pair<double, float>> lastPose;
    for (int frame = 0; frame < 60; ++frame) {
        // The number of the current eighth of a second on the real clock: 9 at 1.24 s and 10 at
        // 1.26 s. A frame that changes it has crossed the grid, and just then both objects must
        // move, although they were started at different times.
        const double eighth = std::floor(Time::Real() * 8);
        const float before = object.rect.Position().x, laterBefore = later.rect.Position().x;
        Frames();
        const bool onGrid = std::floor(Time::Real() * 8) != eighth;
        ASSERT_EQ(object.rect.Position().x != before, onGrid) << frame;
        ASSERT_EQ(later.rect.Position().x != laterBefore, onGrid) << frame;
        if (!onGrid) continue;
        // The frames in between are made up for.
        if (lastPose) {
            // Some 7 or 8 frames lie between two poses, and a pose has to cover all that time,
            // about 7.5 units, not the single unit of its own frame.
            EXPECT_NEAR(object.rect.Position().x - lastPose->second, 60 * (Time::Real() - lastPose->first), 0.01)
                << frame;
        }
        lastPose.emplace(Time::Real(), object.rect.Position().x);
    }
    // Had no frame met the grid, the checks in the loop would have compared nothing.
    EXPECT_TRUE(lastPose);
}

using Motions = EngineTest;

TEST_F(Motions, ABodyMovesEvenlyBetweenItsStepsAndGoesOnFromWhereItIsPut) {
    auto& body = SceneObject::Create("body").Add<Body>();
    body.mass = 2;
    body.AddForce({600, 0});
    // Gets the body past its start, so that the frames measured below all lie in even motion.
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.GetRect().Position().x;
        Frames();
        // 0.1 a frame is 6 units a second, the speed that 600 / 2 = 300 units per second squared
        // gives in 0.02 s. Frames and physics steps do not coincide, so even progress means that
        // the position is blended between steps.
        EXPECT_NEAR(body.GetRect().Position().x - before, 0.1f, 1e-4f);
    }
    body.GetRect().SetPosition({-50, 0});
    Frames();
    // One frame's travel of 0.1 and a little slack. Blending from the place before the move would
    // land far off.
    EXPECT_NEAR(body.GetRect().Position().x, -50, 0.13f);

    // With a step of zero the body stands still, and the frames must still come to an end.
    Time::physicsStep = 0;
    const Vec2 frozen = body.GetRect().Position();
    Frames(5);
    EXPECT_EQ(body.GetRect().Position(), frozen);
}

TEST_F(Motions, ParticlesStayWhereTheyWereThrownAndLiveOutTheirTime) {
    auto& particles = SceneObject::Create("particles").Add<Particles>(ParticleStyle{.speed{}, .burst = 3, .rate = 30});
    particles.Play();
    // Stopping right after the start leaves the burst of 3 and keeps the rate of 30 from adding
    // more.
    particles.Stop();
    particles.GetRect().SetPosition({1000, 0});
    Step(0.5);
    // Four corners for each of the 3 particles.
    ASSERT_EQ(particles.GetMesh().vertices.size(), 12u);
    // Vertices are relative to the emitter. It moved by 1000 while the particles stayed, so they
    // now lie at about -1000, give or take their size and spread.
    EXPECT_NEAR(particles.GetMesh().vertices[0].position.x, -1000, 30);
    Step(0.2);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.GetMesh().vertices.empty());
}

}  // namespace
}  // namespace zorvan
