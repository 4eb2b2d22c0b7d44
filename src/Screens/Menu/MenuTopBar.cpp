#include "Game/Menu/MenuController.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "Screens/Results/MenuParts.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Rewards/CurrencyAdsPopUp.h"

namespace zorvan::menu {
namespace {

constexpr float TopBarY = -112;

Place TopRightSlot(int fromRight) {
    return At(anchor::TopRight, {-112 - 160.0f * fromRight, TopBarY}, Square(theme::IconButtonSize));
}

void AddCoins(SceneObject& stage) {
    const Place pill = At(anchor::TopLeft, {206, TopBarY}, {320, 92});
    kit::CurrencyCounter(stage, "Coins", pill, "Icons/coin", CurrencyManager::MONEY);
    const Place plus = At(anchor::TopLeft, {396, TopBarY}, Square(84));
    AnimTButton& more = kit::RoundButton(stage, "moreCoinsButton", plus, "Kit/plus", theme::Green);
    more.OnClick.Add(Nobody, [] { CurrencyAdsPopUp::Show(CurrencyAdsPopUp::MARKET); });
    PopInButton(more, 0.3f);
}

void AddLeague(SceneObject& stage) {
    PopInButton(AddLeagueButton(stage, "leagueButton", TopRightSlot(1)), 0.25f);
}

}  // namespace

void AddTopBar(SceneObject& stage, MenuController& controller) {
    AddCoins(stage);
    controller.settingsButton = kit::IconButton(stage, "settingsButton", TopRightSlot(0), "Icons/gear");
    PopInButton(*controller.settingsButton, 0.3f);
    AddLeague(stage);
}

}  // namespace zorvan::menu
