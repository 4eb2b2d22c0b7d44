#pragma once

#include "Screens/Kit/Shapes.h"

namespace zorvan::kit {

/// A canvas that covers the screen.
SceneObject& ScreenCanvas(SceneObject& parent, std::string name = "Canvas", int sortOrder = theme::order::Scene);

/// A gradient with a few faint bubbles, out to the edges of `parent`.
Image& Background(SceneObject& parent, theme::Gradient gradient = theme::Brand);
void SetGradient(Image& background, theme::Gradient gradient);

/// Where a screen's content goes: a column in the middle of the canvas's safe area that is 1080 wide and at least
/// 1920 high, whatever the window. Anchor parts to its top, middle or bottom. One to a canvas.
SceneObject& Stage(SceneObject& canvas);

}  // namespace zorvan::kit
