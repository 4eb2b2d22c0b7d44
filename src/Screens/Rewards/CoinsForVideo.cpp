/*
 * Builds the pop-up that offers coins for a video: an open chest with three bobbing coins, a
 * message, and a reward panel in the space of two rows.
 */
#include "Screens/Rewards/CoinsForVideo.h"

#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Rewards/RewardChoice.h"
#include "ZorvanPlugins/Rewards/CurrencyAdsPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"

namespace zorvan {
namespace {

void AddFloatingCoin(SceneObject& hoard, Vec2 position, float side, float period) {
    SceneObject& coin = kit::Picture(hoard, "Coin", At(position, Square(side)), "Large/coin").Object();
    // Coins lean by their side: an x of -270 gives about 19 degrees, an x of 275 about -20.
    coin.rect.SetRotation(-position.x / 14);
    kit::Bob(coin, 12, period);
}

void AddHoard(SceneObject& paper) {
    SceneObject& hoard = kit::AddHero(paper, "Rewards/chest-open");
    hoard.rect.SetSize(Square(400));
    AddFloatingCoin(hoard, {-270, 40}, 130, 2.2f);
    AddFloatingCoin(hoard, {255, 110}, 100, 1.8f);
    AddFloatingCoin(hoard, {275, -70}, 124, 2.6f);
}

}  // namespace

void BuildCurrencyAdsPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<CurrencyAdsPopUp>(root, {.height = 1150});
    popUp.TitleText = dialog.title;
    AddHoard(dialog.paper);
    kit::AddMessage(dialog.paper, "<VIDEO_OFFER_TEXT>");
    // The panel is two rows high, so it is centred halfway between rows 0 and 1.
    popUp.rewardPanel = AddRewardPanel(dialog.paper, anchor::Bottom, (kit::Row(0).position + kit::Row(1).position) / 2);
}

}  // namespace zorvan
