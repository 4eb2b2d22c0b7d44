/*
 * Runs the win screen: it opens with Continue switched off, waits for the experience event, lets
 * the league display the gain and brings Continue in when the league calls back.
 */
#include "Game/Results/WinPopUp.h"

#include "Engine/Animation/Animator.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/Experience/LeagueController.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Capitals.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void WinPopUp::InitContinueButton() {
    Bind(continueBtn, {this, &WinPopUp::ClosePopUp});
}

void WinPopUp::InitializePopUp() {
    continueBtn->Object().SetActive(false);
    if (titleText) titleText->SetText(InCapitals(Localization::Translate("<LVL_DONE>")));
    GEvent_Data_Exp::RegisterListener(ThisOpening(), [this](GEvent_Data_Exp& d) { UpdateProgress(d); });
    SoundSystem::PlayOnce("level_completed");
    Enter();
}

void WinPopUp::UpdateProgress(const GEvent_Data_Exp& d) {
    // Without a league nothing would call back, so Continue has to appear at once or the player
    // would be left without it.
    if (!league) return ShowContinue();
    league->Show(d.level, d.initialExp, d.exp, d.newLevel, {ThisOpening(), [this] { ShowContinue(); }}, true);
}

void WinPopUp::ShowContinue() {
    // InitializePopUp switched the object off, so it is activated again before it is shown.
    continueBtn->Object().SetActive(true);
    continueBtn->Show();
}

void WinPopUp::PlayExit() {
    continueBtn->Hide();
    ExitAfter(0.2f);
}

void WinPopUp::PressDown(Animator& anim) {
    anim.SetBool("pressed", true);
}

void WinPopUp::PressUp(Animator& anim) {
    anim.SetBool("pressed", false);
}

}  // namespace zorvan
