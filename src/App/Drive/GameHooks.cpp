/*
 * Connects the driver to the game's pop-ups, cards, panels and ads, so that ScreenView and the
 * commands need not know those classes.
 */
#include "App/Drive/GameHooks.h"

#include "Game/Cards/Card.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {

std::vector<std::string> OpenPopUpAliases() {
    // Without a pop-up manager there is nothing open to report.
    if (!PopUp::i()) return {};
    std::vector<std::string> aliases = PopUp::i()->ActiveAdvancedAliases();
    for (std::string& alias : PopUp::i()->ActiveStandardAliases()) aliases.push_back(std::move(alias));
    return aliases;
}

std::optional<ScreenView::Card> CardOn(const SceneObject& object) {
    const Card* card = object.Get<Card>();
    // A card that has no data yet has no id, so it counts as no card.
    if (!card || !card->Data()) return {};
    return ScreenView::Card{static_cast<int>(card->Data()->ID), card->IsFaceUp()};
}

bool IsOnEnteringPanel(const SceneObject& object) {
    const auto* panel = object.GetAbove<Template_Animation_UIPanel>();
    return panel && panel->IsEntering();
}

void SetAdLoads(AdLoads loads) {
    // Throws std::bad_cast if the ads service is of another class.
    dynamic_cast<HouseAds&>(*platform::services.ads).loads = loads;
}

}  // namespace zorvan
