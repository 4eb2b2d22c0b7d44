/*
 * Offers a rewarded video for more arcade lives while the day's count is below its limit, and
 * otherwise shows a notice. InitializePopUp decides between the two, and RewardCompletedSucess
 * books the lives and the watched video before closing. Closing by either way runs through
 * DoOnClose, which the opener sets.
 */
#include "Game/Arcade/ArcadeNoCoinsPopUp.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void ArcadeNoCoinsPopUp::OnWake() {
    VideoOfferPopUp::OnWake();
    Bind(watchAdBtn, {this, &ArcadeNoCoinsPopUp::OnYesButtonClicked});
    Bind(closeBtn, {this, &ArcadeNoCoinsPopUp::ClosePopUp});
}

void ArcadeNoCoinsPopUp::InitializePopUp() {
    const Arcade_RCSettings& arcade = RemoteConfigManager::ArcadeSettings();
    const Profile* profile = GameFlow::CurrentProfile();
    // Without a profile nothing is offered. With a limit of 5, a count of 4 still gets the offer
    // and a count of 5 gets the notice.
    const bool offered = profile && profile->WatchAdCount < arcade.MAX_WATCH_AD_PER_DAY;
    if (adAmountText) adAmountText->SetText(offered ? "+" + std::to_string(arcade.ARCADE_COINS_WATCH_AD_AMOUNT) : "");
    if (limitNotice) limitNotice->SetActive(!offered);
    Offer(*watchAdBtn, offered);
    if (offered) VideoRequest::Fire_RewardedOption(Analytics::ARCADE_BUY_MORE_REWARDED);
    AdManager::Banner_Hide();
    AdManager::Rewarded_LoadAd(false);
    Enter();
}

void ArcadeNoCoinsPopUp::RewardCompletedSucess() {
    const int lives = RemoteConfigManager::ArcadeSettings().ARCADE_COINS_WATCH_AD_AMOUNT;
    CurrencyManager::i()->AddCurrency_UpdateUIInstant(CurrencyManager::ARCADE_COINS, lives);
    VideoRequest::Fire_WatchedRewarded(true, Analytics::ARCADE_BUY_MORE_REWARDED);
    Profile& profile = *GameFlow::CurrentProfile();
    ++profile.WatchAdCount;
    // Raised after the balance and the count have changed, so that listeners find both up to date.
    profile.FireArcadeCoinsUpdateEvent();
    ClosePopUp();
}

void ArcadeNoCoinsPopUp::PlayExit() {
    HideAfter(0.1f, watchAdBtn);
    ExitAfter(0.2f);
}

}  // namespace zorvan
