#pragma once

#include "App/Drive/ScreenView.h"
#include "Screens/Device/Ads/HouseAds.h"

// All that the driver knows of the game above the engine.

namespace zorvan {

class SceneObject;

std::vector<std::string> OpenPopUpAliases();
/// Nothing when the object is not a card.
std::optional<ScreenView::Card> CardOn(const SceneObject& object);
/// The object is part of a panel that is still coming in.
bool IsOnEnteringPanel(const SceneObject& object);
void SetAdLoads(AdLoads loads);

}  // namespace zorvan
