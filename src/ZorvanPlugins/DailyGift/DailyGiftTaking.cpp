/*
 * Takes the gift and closes the pop-up. A tap and the timer lead to the same method, which checks
 * readiness anew before anything is given. Closing plays the exit animation, and the final fade
 * follows at once, or after the chest's closing event if a chest is showing.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/DailyGift/DailyGiftPanelUI.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSlate.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {

void DailyGiftPanelUI::SlateClickedListener() {
    if (!clickable) return;
    GiveGiftToPlayer();
    StopAutoPick();
}

void DailyGiftPanelUI::StartAutoPick() {
    if (!autoPickCor.IsRunning()) autoPickCor = After(AutoPickTime, [this] { GiveGiftToPlayer(); });
}

void DailyGiftPanelUI::GiveGiftToPlayer() {
    // The first caller wins, be it tap or timer. A call while the pop-up is not open returns
    // before taken_ is set, so it does not use up the opening.
    if (!IsOpen() || std::exchange(taken_, true)) return;
    DailyGiftManager::i()->IsGiftReady({ThisOpening(), [this](bool ready) { TakeGift(ready); }});
}

void DailyGiftPanelUI::TakeGift(bool ready) {
    if (ready) {
        // Registered before the gift is given, because the chest may close during that call. In
        // that case awaitsChest_ ends up false and PlayExit starts the final fade itself.
        GEvent_ChestPopUp_Closed::RegisterListener(this, &DailyGiftPanelUI::ClosedChest);
        const bool given = DailyGiftManager::i()->GivePlayerDailyGift(true).has_value();
        awaitsChest_ = given && PopUp::IsAdvancedPopUpActive(PopUp::CHEST_ADV_POPUP);
    }
    ClosePopUp();
}

void DailyGiftPanelUI::ClosePopUp() {
    Close({Nobody, [] { OnClosePopUp(); }});
}

void DailyGiftPanelUI::PlayExit() {
    // The opening may still be under way.
    StopRoutines();
    for (const auto& slate : SlatesInUse()) slate->myAnimator->SetBool("active", false);
    if (animPanel) animPanel->StartExitAnimation();
    FadeParticles(1, 0, 1);
    // Has to follow StopRoutines, which would otherwise cancel it.
    After(CLOSE_ANIM_TIME, [this] { myCG->SetAlpha(0); });
    if (!awaitsChest_) ClosedChest();
}

void DailyGiftPanelUI::ClosedChest() {
    GEvent_ChestPopUp_Closed::UnregisterAll(this);
    // A chest that cannot be shown closes before this pop-up has begun to.
    if (!IsClosing()) return;
    myCG->catchesTaps = false;
    Start(PopUpFakeFade().fadeTo(0, 1, 0.5f, {this, &DailyGiftPanelUI::FinishClose}));
}

void DailyGiftPanelUI::OnDisable() {
    AdvancedPopUp::OnDisable();
    GEvent_ChestPopUp_Closed::UnregisterAll(this);
}

}  // namespace zorvan
