#pragma once

#include "App/Drive/ScreenView.h"

// All that the driver knows of the game above the engine.

namespace zorvan {

class SceneObject;

/// How later ad loads end.
struct AdLoads {
    enum class End { Loaded, Failed, Never };

    End end = End::Loaded;
    /// How long a load that succeeds takes.
    float seconds = 0;
};

std::vector<std::string> OpenPopUpAliases();
/// Nothing when the object is not a card.
std::optional<ScreenView::Card> CardOn(const SceneObject& object);
void SetAdLoads(AdLoads loads);

}  // namespace zorvan
