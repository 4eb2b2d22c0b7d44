#pragma once

namespace zorvan {

class SceneObject;

/// "CurrencyAdsPopUp": a chest of coins above the reward panel.
void BuildCurrencyAdsPopUp(SceneObject& root);

}  // namespace zorvan
