#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {
class Animator;
class SwitchController;
class TButton;
}  // namespace zorvan

/// On/off switches of 170 x 88: a knob that slides to the right on a green track, or to the left on a grey one.
namespace zorvan::kit {

/// One that flips itself. It starts off.
SwitchController& Switch(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset);

/// One that its screen flips, by the animator's bools "active" and, to skip the slide, "instant".
struct Toggle {
    TButton& button;
    Animator& animator;
};
Toggle AddToggle(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset);

}  // namespace zorvan::kit
