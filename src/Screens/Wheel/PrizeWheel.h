#pragma once

#include "Screens/Kit/Place.h"

namespace zorvan {

class Roulette;

inline constexpr float PrizeWheelSize = 940;

/// The wheel in its rim of lights, with the pointer at its top.
struct PrizeWheel {
    Roulette& roulette;
    /// Shades all but the slice under the pointer. It starts inactive.
    SceneObject& spotlight;
};
PrizeWheel AddPrizeWheel(SceneObject& parent, Vec2 offset);

}  // namespace zorvan
