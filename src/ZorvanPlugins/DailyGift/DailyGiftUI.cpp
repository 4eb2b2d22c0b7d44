/*
 * Shows whether the gift is ready and how long the next one will take. DailyGiftUI starts from the
 * last known answer, then asks the manager again as the timer updates arrive and rewrites the
 * countdown each time. Test_DailyGiftWG runs its own loop instead, and its button gives the gift
 * directly rather than through the pop-up.
 */
#include "ZorvanPlugins/DailyGift/DailyGiftUI.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void DailyGiftUI::OnEnable() {
    if (Auto_CheckWithTime_System) TimeSystem::OnTimerUpdate.Add(this, &DailyGiftUI::UpdateTimer);
    // The last answer stands in while this one waits for the network.
    ShowReady(DailyGiftManager::i() && DailyGiftManager::i()->Instant_Gift_Rdy());
    UpdateTimer();
}

void DailyGiftUI::OnDisable() {
    TimeSystem::OnTimerUpdate.RemoveAll(this);
}

void DailyGiftUI::UpdateTimer() {
    // Checks start at least a second apart: after one at 10.0, an update at 10.4 only rewrites the
    // countdown.
    if (Time::Real() >= nextCheck_) {
        nextCheck_ = Time::Real() + 1;
        Check();
    }
    WriteCountdown();
}

void DailyGiftUI::Check() {
    // One check at a time: an answer that waits for online time can take longer than a second, and
    // callbacks would pile up. Without a manager checking_ stays false, so a later update can
    // still check.
    if (!DailyGiftManager::i() || std::exchange(checking_, true)) return;
    DailyGiftManager::i()->IsGiftReady({this, &DailyGiftUI::OnChecked});
}

void DailyGiftUI::OnChecked(bool ready) {
    checking_ = false;
    ready ? ActivateGift() : DeactivateGift();
}

void DailyGiftUI::ShowReady(bool ready) {
    GiftReadyButton->SetActive(ready);
    GiftReadyText->SetActive(ready);
    GiftNotReadyText->SetActive(!ready);
    TimerText->Object().SetActive(!ready);
    if (CheatButton) CheatButton->Object().SetActive(false);
    // Comes after the visibility is set, since the countdown is written only while its text is
    // active.
    WriteCountdown();
}

void DailyGiftUI::WriteCountdown() {
    if (!TimerText->Object().IsActive() || !DailyGiftManager::i()) return;
    TimerText->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(DailyGiftManager::i()->TimeToNextGift()));
}

void DailyGiftUI::GetGift() {
    // Gives nothing by itself; the gift is taken in the pop-up.
    if (OpenPopUp) PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
}

void Test_DailyGiftWG::OnStart() {
    if (!DailyGiftManager::i()) return;
    UpdateData();
    Start(_clockUpdater());
}

void Test_DailyGiftWG::UpdateData() {
    DailyGiftManager::i()->IsGiftReady({this, &Test_DailyGiftWG::UpdateUI});
}

void Test_DailyGiftWG::UpdateUI(bool active) {
    ActiveGO->SetActive(active);
    DisabledGO->SetActive(!active);
    if (!active) UpdateClock();
}

bool Test_DailyGiftWG::UpdateClock() {
    const Duration left = DailyGiftManager::i()->TimeToNextGift();
    ClockText->SetText(Extensions::ToString_HourToSeconds_hmsFormat(left));
    // Less than a second left counts as due, as does a negative rest: 0.9 is due, 1.0 is not.
    return left.TotalSeconds() < 1;
}

void Test_DailyGiftWG::GetGift() {
    DailyGiftManager::i()->GivePlayerDailyGift(false);
    UpdateUI(false);
}

Routine Test_DailyGiftWG::_clockUpdater() {
    for (float counter = 0;; counter += Time::Delta()) {
        co_await Seconds(1);
        // The clock is written only while the gift is shown as not ready; otherwise nothing can be
        // due.
        const bool due = DisabledGO->IsActive() && UpdateClock();
        if (due || counter > 5) UpdateData();
    }
}

}  // namespace zorvan
