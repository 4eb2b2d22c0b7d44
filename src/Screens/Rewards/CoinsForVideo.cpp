#include "Screens/Rewards/CoinsForVideo.h"

#include "Screens/Kit/Kit.h"
#include "Screens/Rewards/RewardChoice.h"
#include "ZorvanPlugins/Rewards/CurrencyAdsPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

void AddFloatingCoin(SceneObject& hoard, Vec2 position, float side, float period) {
    SceneObject& coin = kit::Picture(hoard, "Coin", At(position, Square(side)), "Large/coin").Object();
    coin.rect.SetRotation(-position.x / 14);
    kit::Bob(coin, 12, period);
}

void AddHoard(SceneObject& paper) {
    SceneObject& hoard = kit::Group(paper, "Hoard", At(anchor::Top, {0, -345}, {}));
    kit::Sunburst(hoard, At({}, Square(580)));
    AddFloatingCoin(hoard, {-270, 40}, 130, 2.2f);
    AddFloatingCoin(hoard, {255, 110}, 100, 1.8f);
    AddFloatingCoin(hoard, {275, -70}, 124, 2.6f);
    kit::Breathe(kit::Picture(hoard, "Chest", At({0, 10}, Square(420)), "Rewards/chest-open").Object(), 0.04f, 2);
}

}  // namespace

void BuildCurrencyAdsPopUp(SceneObject& root) {
    const kit::Dialog dialog = kit::AddDialog(root, {.height = 1220});
    auto& popUp = root.Add<CurrencyAdsPopUp>();
    popUp.animPanel = dialog.animation;
    popUp.TitleText = dialog.title;
    AddHoard(dialog.paper);
    kit::Caption(dialog.paper, "Text", At(anchor::Top, {0, -680}, {780, 150}), "<VIDEO_OFFER_TEXT>", {.size = 48});
    popUp.rewardPanel = AddRewardPanel(dialog.paper, anchor::Bottom, {0, 60 + RewardPanelSize.y / 2});
}

}  // namespace zorvan
