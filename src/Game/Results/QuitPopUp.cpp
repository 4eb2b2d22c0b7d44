/*
 * Asks before a level is left, and keeps the answer in DoOnClose until the pop-up closes.
 */
#include "Game/Results/QuitPopUp.h"

#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void QuitPopUp::OnWake() {
    InitializeButtons();
}

void QuitPopUp::InitializeButtons() {
    InitContinueButton();
    InitRetryButton();
}

void QuitPopUp::InitContinueButton() {
    Bind(exitBtn, {this, &QuitPopUp::YesClicked});
}

void QuitPopUp::InitRetryButton() {
    Bind(closeBtn, {this, &QuitPopUp::NoClicked});
    Bind(stayBtn, {this, &QuitPopUp::NoClicked});
}

void QuitPopUp::InitializePopUp() {
    // Staying is the default, so closing by other means does not quit.
    DoOnClose = OnClose;
    AdManager::Banner_Hide();
    // Prepares an ad in case the player leaves.
    if (!AdManager::Interstitial_isLoaded()) AdManager::Interstitial_LoadAd(false);
    exitBtn->Show();
    Enter();
}

void QuitPopUp::Choose(const Action& outcome) {
    // Must be set before closing, which reads it.
    DoOnClose = outcome;
    ClosePopUp();
}

void QuitPopUp::PlayExit() {
    exitBtn->Hide();
    ExitAfter(0.1f);
}

}  // namespace zorvan
