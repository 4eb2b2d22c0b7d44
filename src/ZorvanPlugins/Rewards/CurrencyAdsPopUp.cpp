/*
 * Offers a fixed amount of coins for watching a video. Show stores the origin and opens the
 * pop-up, the reward panel reports whether the video was watched, and a chest then pays the coins.
 */
#include "ZorvanPlugins/Rewards/CurrencyAdsPopUp.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

void CurrencyAdsPopUp::Show(std::string origin) {
    // InitializePopUp reads this static value for the title and the panel, so it must be set
    // before the pop-up is shown.
    TYPE = std::move(origin);
    PopUp::ShowAdvancedPopUp(PopUp::CURRENCYADS_ADV_POPUP);
}

void CurrencyAdsPopUp::InitializePopUp() {
    // Any origin other than MARKET gets the title for having no coins.
    TitleText->SetText(Localization::Translate(TYPE == MARKET ? VIDEO_STORE_OFFER_TITLE : VIDEO_NOCOINS_OFFER_TITLE));
    AdManager::Banner_Hide();
    AdManager::Rewarded_LoadAd(false);
    rewardPanel->Initialize(CURRENCY_ADS_AMOUNT, {this, &CurrencyAdsPopUp::after_RewardedPanel}, CurrencySprite_Key,
                            TYPE);
    // The panel ignores input until Enter calls back.
    rewardPanel->SetInteractable(false);
    SoundSystem::Play(Sound_PopUp_Open_Key);
    Enter({this, [this] { rewardPanel->SetInteractable(true); }});
}

void CurrencyAdsPopUp::after_RewardedPanel(int, bool wasRewarded) {
    if (wasRewarded) {
        // Both amounts are 50, so the chest pays the same whether or not it counts a video as
        // watched.
        ChestPopUp::Give({RewardData::GetCoinsRewards(CURRENCY_ADS_AMOUNT, CURRENCY_ADS_AMOUNT)}, "<THANKYOU>");
    }
    ClosePopUp();
}

void CurrencyAdsPopUp::ClosePopUp() {
    Close(&AdManager::Banner_Show);
}

void CurrencyAdsPopUp::PlayExit() {
    SoundSystem::Play(Sound_PopUp_Close_Key);
    rewardPanel->SetInteractable(false);
    ExitAfter(0);
}

}  // namespace zorvan
