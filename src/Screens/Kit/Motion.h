#pragma once

#include "Engine/Motion/Particles.h"
#include "Screens/Kit/Place.h"

/// Small motions that start whenever their object becomes active. Each adds an animator of its own, so give it an
/// object that no other animator drives and on which no component looks for one.
namespace zorvan::kit {

/// Grows from nothing, with a slight overshoot.
void PopIn(SceneObject& object, float delay = 0);
/// Floats up and down.
void Bob(SceneObject& object, float height = 10, float period = 2.4f);
/// Swells and shrinks, to ask for a tap.
void Breathe(SceneObject& object, float amount = 0.05f, float period = 1.4f);
/// Turns clockwise.
void Spin(SceneObject& object, float period);

/// A burst of coloured paper from the middle of `place`, each time it becomes active or is played.
Particles& Confetti(SceneObject& parent, Place place);

}  // namespace zorvan::kit
