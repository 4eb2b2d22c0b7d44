/*
 * Trades a rewarded video for hints. The accept button starts the request set up by the base
 * class, whose reward hook adds the hints, tells the listeners and then closes the pop-up.
 */
#include "Game/Results/VideoRewardPopUp.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void VideoRewardPopUp::OnWake() {
    // The base call connects the video request to RewardCompletedSucess; without it a watched
    // video would pay nothing.
    VideoOfferPopUp::OnWake();
    InitializeButtons();
}

void VideoRewardPopUp::InitializeButtons() {
    InitContinueButton();
    InitRetryButton();
}

void VideoRewardPopUp::InitContinueButton() {
    Bind(acceptBtn, {this, &VideoRewardPopUp::OnYesButtonClicked});
}

void VideoRewardPopUp::InitRetryButton() {
    Bind(closeBtn, {this, &VideoRewardPopUp::ClosePopUp});
}

void VideoRewardPopUp::InitializePopUp() {
    if (amountText) amountText->SetText("+" + std::to_string(RemoteConfigManager::GamePlaySettings().HINTS_REWARD));
    acceptBtn->Show();
    AdManager::Banner_Hide();
    AdManager::Rewarded_LoadAd(false);
    Enter();
}

void VideoRewardPopUp::ClosePopUp() {
    // Ignored while a reward is due, so the player cannot leave between the end of the video and
    // its payment.
    if (TakesInput()) Close();
}

void VideoRewardPopUp::RewardCompletedSucess() {
    if (CurrencyManager* currency = CurrencyManager::i()) {
        const int hints = RemoteConfigManager::GamePlaySettings().HINTS_REWARD;
        currency->AddCurrency_UpdateUIAnimate(CurrencyManager::HINT, hints);
    }
    FireUpdateHintAmountEvent();
    VideoRequest::Fire_WatchedRewarded(true, Analytics::HINT);
    // If the pop-up was closed earlier this does nothing, but the hints have been added by then.
    ClosePopUp();
}

void VideoRewardPopUp::FireUpdateHintAmountEvent() {
    GEvent_UpdateHintAmount{}.FireEvent("GE: Evento para actualizar hints");
}

void VideoRewardPopUp::PlayExit() {
    HideAfter(0.1f, acceptBtn);
    ExitAfter(0.2f);
}

}  // namespace zorvan
