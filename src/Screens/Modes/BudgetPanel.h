#pragma once

#include <string>

#include "Screens/Kit/Captions.h"

namespace zorvan {

struct BudgetLook {
    Sprite icon;
    theme::Tone tone;
    std::string caption;
    /// Of the number: two digits can be larger than a clock, in less room.
    float valueWidth = 236, valueSize = 68;
    /// The bar is cut into so many pieces.
    int steps = 1;
};

/// What is left of a level's moves or time, between the home and the settings button: a number and a bar that drains.
/// Answers the number.
Text& AddBudgetPanel(SceneObject& stage, const BudgetLook& look);

}  // namespace zorvan
