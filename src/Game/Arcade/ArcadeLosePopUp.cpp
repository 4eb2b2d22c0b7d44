/*
 * Offers the choices after a lost arcade run and reports the chosen one to the analytics. The
 * handlers bound in OnWake and InitializePopUp check for input, report, and hand the follow-up to
 * Choose. A restart has to be paid for with a life first; without one, the pop-up for more lives
 * opens and leads back here.
 */
#include "Game/Arcade/ArcadeLosePopUp.h"

#include "Engine/UI/Text.h"
#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Arcade/ArcadeLives.h"
#include "Game/Arcade/ArcadeNoCoinsPopUp.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

void ReportChoice(const char* label) {
    if (Analytics* analytics = Analytics::i()) analytics->FireArcadeLoseGameAnalytics(label);
}

void OfferLivesAndComeBack() {
    // DoOnClose is static and has to be set before that pop-up opens, so that closing it brings
    // this one back.
    ArcadeNoCoinsPopUp::DoOnClose = {Nobody, [] { PopUp::ShowAdvancedPopUp(PopUp::ARCADE_LOSE_POPUP); }};
    PopUp::ShowAdvancedPopUp(PopUp::ARCADE_NO_COINS_POPUP);
}

}  // namespace

void ArcadeLosePopUp::OnWake() {
    DefeatPopUp::OnWake();
    Bind(endGameBtn, {this, &ArcadeLosePopUp::EndGame});
    Bind(continueBtn, {this, &ArcadeLosePopUp::Continue});
}

void ArcadeLosePopUp::InitializePopUp() {
    if (scoreText) scoreText->SetText(std::to_string(CurrencyManager::Balance(CurrencyManager::ARCADE_SCORE)));
    restartBtn->Initialize({this, &ArcadeLosePopUp::PlayButtonArcadeClicked});
    restartBtn->Show();
    ShowButtons(*endGameBtn, *continueBtn);
}

void ArcadeLosePopUp::EndGame() {
    if (!Interactable() || !TakesInput()) return;
    ReportChoice(END);
    Choose(OnContinueAction);
}

void ArcadeLosePopUp::Continue() {
    // Reported only if WatchVideo returns true, unlike the other choices, which are reported
    // before they are carried out.
    if (WatchVideo()) ReportChoice(CONTINUE);
}

void ArcadeLosePopUp::PlayButtonArcadeClicked() {
    // This check has to precede PayForRun, or a click that is not accepted would still cost a
    // life.
    if (!TakesInput()) return;
    ReportChoice(RESTART);
    if (!ArcadeLives::PayForRun()) return Choose(&OfferLivesAndComeBack);
    Choose({GameFlow::i(), &GameFlow::GoToArcadeGame});
}

void ArcadeLosePopUp::PlayExit() {
    HideAfter(0.3f, restartBtn->button);
    DefeatPopUp::PlayExit();
}

}  // namespace zorvan
