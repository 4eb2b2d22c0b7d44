/*
 * Builds on/off switches from one drawing and one set of animation states. AddSwitchLook makes the
 * track, the knob and the four states; Switch adds a controller to them, while AddToggle adds
 * transitions driven by bools. The state names are the link between these functions, so they must
 * be changed together.
 */
#include "Screens/Kit/Switches.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Screens/Kit/Shapes.h"
#include "ZorvanPlugins/Widgets/SwitchController.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan::kit {
namespace {

/// Draws a switch, and gives it the resting states "Off" and "On" and the slides "SwitchOn" and "SwitchOff".
Animator& AddSwitchLook(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset) {
    SceneObject& root = Group(parent, std::move(name), At(anchor, offset, {200, 120}));
    root.Add<Graphic>().catchesTaps = true;
    Image& track = Rounded(root, "Track", At({}, {170, 88}), theme::Grey.face, 44);
    SceneObject& knob = Rounded(root, "Knob", At({-41, 0}, Square(70)), theme::White, 35).Object();

    // `from` and `to` run from 0 for off to 1 for on. The knob rests at -41 and moves by 82 to 41,
    // which leaves 9 between it and the track at either end. With 0 seconds and equal ends the
    // same clip serves as a resting state.
    const auto slide = [&](float from, float to, float seconds) {
        return Clip()
            .MoveX(knob, {{0, from * 82}, {seconds, to * 82, Ease::OutBack}})
            .Tint(track, theme::Grey.face, theme::Green.face, {{0, from}, {seconds, to, Ease::Out}});
    };
    Animator& animator = root.Add<Animator>();
    animator.realTime = true;
    animator.Layer()
        .State("Off", slide(0, 0, 0))
        .State("On", slide(1, 1, 0))
        .State("SwitchOn", slide(0, 1, 0.2f))
        .State("SwitchOff", slide(1, 0, 0.2f));
    return animator;
}

}  // namespace

SwitchController& Switch(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset) {
    SceneObject& root = AddSwitchLook(parent, std::move(name), anchor, offset).Object();
    root.Add<Button>();
    return root.Add<SwitchController>();
}

Toggle AddToggle(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset) {
    Animator& animator = AddSwitchLook(parent, std::move(name), anchor, offset);
    AnimatorLayer& layer = animator.Layer();
    layer.GoFromAny("On").If("instant").If("active");
    layer.GoFromAny("Off").If("instant").If("active", false);
    // A finished slide stays in its own state instead of going on to "On" or "Off". Each direction
    // therefore starts from the resting state and from the opposite slide, which also lets a
    // switch turn back halfway.
    for (const char* off : {"Off", "SwitchOff"}) layer.Go(off, "SwitchOn").If("active");
    for (const char* on : {"On", "SwitchOn"}) layer.Go(on, "SwitchOff").If("active", false);
    return {animator.Object().Add<TButton>(), animator};
}

}  // namespace zorvan::kit
