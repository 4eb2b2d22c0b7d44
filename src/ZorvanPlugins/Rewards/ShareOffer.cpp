#include "ZorvanPlugins/Rewards/ShareOffer.h"

#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Sharing/Share.h"

namespace zorvan {
namespace {

void RewardFirstShare() {
    Profile* player = GameFlow::CurrentProfile();
    if (!player || std::exchange(player->FirstTimeShare, true)) return;
    if (auto* wallet = CurrencyManager::i()) {
        wallet->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, ShareOffer::FirstShareCoins);
    }
}

}  // namespace

void ShareOffer::FakeButtonClicked(const std::string& productID) {
    if (productID == ShareKey) {
        Share::DoShareTEXT();
        RewardFirstShare();
    }
    OnFakeButtonPressed.Raise(productID);
}

}  // namespace zorvan
