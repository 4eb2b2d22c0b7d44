#pragma once

#include "Screens/Kit/Captions.h"

/// Numbers that follow a currency, such as `CurrencyManager::MONEY`. Their scene needs a `ResolutionChecker`.
namespace zorvan::kit {

/// A pill that counts the currency in both orientations. Coins fly to its icon, which hops while the number rises.
Pill CurrencyCounter(SceneObject& parent, std::string name, Place place, Sprite icon, const std::string& currency);

/// The same for any text, such as a badge's. Coins fly to `target`, or else to the text.
void ShowCurrency(Text& text, const std::string& currency, SceneObject* target = nullptr);

}  // namespace zorvan::kit
