/*
 * Fills the top edge of the menu with the coins, the league and the settings. The settings button
 * goes to the controller, while the button for more coins carries its own action.
 */
#include "Game/Menu/MenuController.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "Screens/Results/MenuParts.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Rewards/CurrencyAdsPopUp.h"

namespace zorvan::menu {
namespace {

constexpr float TopBarY = -theme::CornerInset;

void AddCoins(SceneObject& stage) {
    const Place pill = At(anchor::TopLeft, {200, TopBarY}, {320, 92});
    kit::CurrencyCounter(stage, "Coins", pill, "Icons/coin", CurrencyManager::MONEY);
    // Overlaps the end of the counter by 12: the pill ends at 360 and this button starts at 348.
    const Place plus = At(anchor::TopLeft, {390, TopBarY}, Square(84));
    AnimTButton& more = kit::RoundButton(stage, "moreCoinsButton", plus, "Kit/plus", theme::Green);
    // The action has no owner and captures nothing, so it depends on no object's lifetime.
    more.OnClick.Add(Nobody, [] { CurrencyAdsPopUp::Show(CurrencyAdsPopUp::MARKET); });
    PopInButton(more, 0.3f);
}

void AddLeague(SceneObject& stage) {
    Place place = Corner(anchor::TopRight);
    // Starts from the corner that the settings button takes and moves 160 to the left to make room
    // for it.
    place.position.x -= 160;
    PopInButton(AddLeagueButton(stage, "leagueButton", place), 0.25f);
}

}  // namespace

void AddTopBar(SceneObject& stage, MenuController& controller) {
    AddCoins(stage);
    controller.settingsButton = kit::IconButton(stage, "settingsButton", Corner(anchor::TopRight), "Icons/gear");
    PopInButton(*controller.settingsButton, 0.3f);
    AddLeague(stage);
}

}  // namespace zorvan::menu
