/*
 * Checks the order in which components, scenes and routines are called as objects come, go and
 * fail. Nearly everything of interest is written into a diary, and a test compares the whole
 * entry, so a missing, extra or misplaced call shows. Take also empties the diary, which lets each
 * step be checked by itself. Frames moves the engine on, and much of what is asked for, such as
 * loading a scene, happens only then.
 */
#include <map>

#include "Engine/Core/Task.h"
#include "Engine/Scene/Scenes.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

/// Writes each of its hooks into a diary, as "name.hook", and then does what the test has put under that hook.
struct Diarist : Component {
    explicit Diarist(Diary& diary) : diary(diary) {}

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    // The entry is written before the extra action, so it is there even if the action throws or
    // destroys the object.
    void Note(const std::string& hook) {
        diary.Write(Object().Name() + "." + hook);
        if (also.contains(hook)) also[hook]();
    }

    Diary& diary;
    // Keyed by the bare hook name, such as "wake", without the object's name.
    std::map<std::string, std::function<void()>> also;
};

struct SceneLife : EngineTest {
    // The object is inactive before the component is added, so no hook runs until the test has
    // filled in "also" and activates it.
    Diarist& Asleep(std::string name) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetActive(false);
        return object.Add<Diarist>(diary);
    }
    void Register(const std::string& scene) {
        // The builder runs only when the scene is loaded, so it keeps its own copy of the name.
        // The child is named after the scene, which makes entries read "old.wake".
        Scenes::Register(scene, [=, this](SceneObject& root) { root.AddChild(scene).Add<Diarist>(diary); });
    }

    Diary diary;
};

TEST_F(SceneLife, HooksRunInOrderAndWakeAndStartOnlyOnce) {
    SceneObject& a = Scenes::ActiveRoot().AddChild("a", [this](SceneObject& object) {
        object.Add<Diarist>(diary);
        object.AddChild("b").Add<Diarist>(diary);
        diary.Write("built");
    });
    // Hooks wait until the builder has returned. Then the whole tree wakes before any of it is
    // enabled, so an OnEnable can count on its children being awake.
    EXPECT_EQ(diary.Take(), "built a.wake b.wake a.enable b.enable");
    Frames();
    EXPECT_EQ(diary.Take(), "a.start b.start a.frame b.frame");
    a.Child(0).SetActive(false);
    a.Child(0).SetActive(true);
    Frames();
    EXPECT_EQ(diary.Take(), "b.disable b.enable a.frame b.frame");

    const Handle<SceneObject> child = a.Child(0);
    a.Destroy();
    // Disabling happens at once, but OnDestroy and the emptying of handles wait for the next
    // frame.
    EXPECT_EQ(diary.Take(), "a.disable b.disable");
    Frames();
    EXPECT_EQ(diary.Take(), "a.destroy b.destroy");
    EXPECT_FALSE(child);
}

TEST_F(SceneLife, AComponentMayDeactivateOrDestroyItsObjectInAnyHook) {
    // Nothing that would normally follow may run after the hook that ends the object. OnDisable
    // comes only if the object had been enabled, so ending it in "wake" leaves no "a.disable".
    const std::pair<std::string, std::string> cases[]{{"wake", "a.wake"},
                                                      {"enable", "a.wake a.enable a.disable"},
                                                      {"start", "a.wake a.enable a.start a.disable"},
                                                      {"frame", "a.wake a.enable a.start a.frame a.disable"}};
    for (const bool destroys : {false, true}) {
        for (const auto& [hook, expected] : cases) {
            Diarist& diarist = Asleep("a");
            SceneObject& object = diarist.Object();
            diarist.also[hook] = [&object, destroys] { destroys ? object.Destroy() : object.SetActive(false); };
            object.SetActive(true);
            Frames(2);
            EXPECT_EQ(diary.Take(), expected + (destroys ? " a.destroy" : ""));
        }
    }
}

TEST_F(SceneLife, AnExceptionEndsItsOwnHookAndNothingElse) {
    Diarist& thrower = Asleep("a");
    // Using an empty handle throws, once in "wake" and once in each of the two frames, which makes
    // the three log lines. The failed wake does not keep "a" from being enabled.
    thrower.also["wake"] = thrower.also["frame"] = [] { Handle<SceneObject>()->Destroy(); };
    thrower.Object().SetActive(true);
    Asleep("b").Object().SetActive(true);
    Frames(2);
    EXPECT_EQ(diary.Take(), "a.wake a.enable b.wake b.enable a.start b.start a.frame b.frame a.frame b.frame");
    EXPECT_EQ(LogLines("Exception in a").size(), 3u);
}

TEST_F(SceneLife, TheOldSceneIsGoneBeforeTheNewOneWakesAndWhatIsKeptStays) {
    Register("old");
    Register("new");
    Scenes::Load("old");
    Frames();
    const Handle<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    diary.Take();

    Scenes::Load("new");
    // A load only takes effect in the next frame, which then carries out the whole change, up to
    // the new scene's first OnFrame.
    EXPECT_EQ(Scenes::ActiveName(), "old");
    Frames();
    EXPECT_EQ(diary.Take(), "old.disable old.destroy new.wake new.enable new.start new.frame");
    EXPECT_TRUE(kept);
}

TEST_F(SceneLife, AHeldLoadWaitsAndOnceReleasedStartsBeforeAWaitingRoutineResumes) {
    Register("new");
    // Placed under the kept root, so that the scene change does not destroy the component whose
    // routine is waiting.
    auto& loader = Scenes::KeptRoot().AddChild("loader").Add<Component>();
    const auto load = Scenes::Load("new");
    load->held = true;
    Frames(3);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(diary.Take(), "");

    load->held = false;
    loader.AfterFrame([this] { diary.Write("resumed"); });
    Frames();
    EXPECT_EQ(diary.Take(), "new.wake new.enable new.start new.frame resumed");
    EXPECT_EQ(load->Progress(), 1);
}

TEST_F(SceneLife, AdditiveAndUnknownLoadsLeaveTheActiveSceneAlone) {
    Register("main");
    Register("extra");
    Scenes::Load("main");
    Scenes::Load("extra", SceneMode::Additive);
    // An unknown name gives a load that is already done, so nobody waiting on it hangs. It logs
    // one error and leaves the pending loads in force.
    EXPECT_TRUE(Scenes::Load("../missing")->done);
    Frames();
    EXPECT_EQ(Scenes::ActiveName(), "main");
    EXPECT_EQ(LoggedErrors().size(), 1u);
    diary.Take();
    driver->Quit();
    EXPECT_THAT(diary.Take(), testing::StartsWith("main.quit extra.quit"));
}

struct Routines : EngineTest {
    Routine Inner(bool throws) {
        diary.Write("inner");
        co_await NextFrame();
        if (throws) throw std::runtime_error("broken");
        diary.Write("inner-end");
    }
    // Passes through each kind of wait in turn: another routine, the next frame within it, the end
    // of a frame, and a task that stays open until the test finishes it.
    Routine Outer(bool throws = false) {
        auto inner = Inner(throws);
        co_await inner;
        diary.Write("outer");
        co_await EndOfFrame();
        diary.Write("drawn");
        co_await task;
        diary.Write("done");
    }
    Routine StopsItself() {
        owner.SetEnabled(false);
        diary.Write("ran-on");
        co_await NextFrame();
        diary.Write("resumed");
    }

    Diary diary;
    Task<> task;
    Component& owner = SceneObject::Create("owner").Add<Component>();
};

TEST_F(Routines, RunToTheirFirstWaitAndNestWithoutLosingAFrame) {
    const RoutineHandle routine = owner.Start(Outer());
    EXPECT_EQ(diary.Take(), "inner");
    Frames();
    // The end of the inner routine resumes the outer one in the same frame, and the end of that
    // frame is still to come, so all three entries fall into one frame.
    EXPECT_EQ(diary.Take(), "inner-end outer drawn");
    Frames(2);
    EXPECT_TRUE(routine.IsRunning());
    task.Finish({});
    Frames();
    EXPECT_EQ(diary.Take(), "done");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, EndSilentlyWithTheirComponentOrHandle) {
    const std::function<void(Component&, RoutineHandle&)> ends[]{
        [](Component&, RoutineHandle& routine) { routine.Stop(); },
        [](Component& component, auto&) { component.SetEnabled(false), component.SetEnabled(true); },
        [](Component& component, auto&) { component.Object().SetActive(false); },
        [](Component& component, auto&) { component.Destroy(); },
        [](Component& component, auto&) { component.Object().Parent()->Destroy(); }};
    for (const bool active : {true, false}) {
        for (const auto& end : ends) {
            // An object that is inactive already cannot become so.
            if (!active && &end == &ends[2]) continue;
            auto& component = SceneObject::Create("parent").AddChild("child").Add<Component>();
            component.Object().SetActive(active);
            RoutineHandle routine = component.Start(Outer());
            end(component, routine);
            Frames(2);
            // Even on an inactive object a routine runs up to its first wait, hence "inner", but
            // nothing after that wait may be written.
            EXPECT_EQ(diary.Take(), "inner") << "end " << &end - ends << ", active " << active;
        }
    }
}

TEST_F(Routines, OneThatEndsItselfRunsToItsNextWaitAndOneOnAnInactiveComponentRuns) {
    // Disables the owner, so the next routine is started on a disabled component and must still
    // run to its end.
    owner.Start(StopsItself());
    owner.Start(Inner(false));
    Frames(2);
    EXPECT_EQ(diary.Take(), "ran-on inner inner-end");
}

TEST_F(Routines, AnExceptionEndsTheWholeNestAndNoOtherRoutine) {
    owner.Start(Outer(true));
    owner.Start(Inner(false));
    Frames(2);
    // The first routine fails inside its inner one, and the outer ends with it, so "outer" is
    // never written. The exception is logged once, not once for each level.
    EXPECT_EQ(diary.Take(), "inner inner inner-end");
    EXPECT_EQ(LogLines("broken").size(), 1u);
}

TEST_F(Routines, OnlyRealSecondsPassWhileGameTimeStandsStill) {
    owner.After(0.5f, [this] { diary.Write("game"); });
    owner.AfterReal(0.5f, [this] { diary.Write("real"); });
    Time::scale = 0;
    // At sixty frames a second, 30 frames are half a second. The game timer gains nothing from
    // them and later needs its own full 30, so 29 are not enough.
    Frames(30);
    EXPECT_EQ(diary.Take(), "real");
    Time::scale = 1;
    Frames(29);
    EXPECT_EQ(diary.Take(), "");
    Frames();
    EXPECT_EQ(diary.Take(), "game");
}

}  // namespace
}  // namespace zorvan
