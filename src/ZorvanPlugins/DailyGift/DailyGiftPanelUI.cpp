/*
 * Opens the gift pop-up and fills it. The content stays transparent while one slate for each day
 * is taken from a pool and laid out; a frame later the opening animation, the automatic pick and
 * the scrolling to today's slate begin. The end of the fade wakes the slates, and taps count only
 * shortly after that.
 */
#include "ZorvanPlugins/DailyGift/DailyGiftPanelUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollView.h"
#include "ZorvanPlugins/BasicTools/SlatePool.h"
#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSlate.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {

void DailyGiftPanelUI::InitializePopUp() {
    OnClosePopUp = {};
    // Clears what an earlier opening left behind. If taken_ stayed true, GiveGiftToPlayer would
    // return at once and neither a tap nor the timer would do anything.
    clickable = taken_ = awaitsChest_ = false;
    myCG->SetAlpha(0);
    myCG->catchesTaps = true;
    if (!DailyGiftManager::i()) return ClosePopUp();
    const bool restarts = DailyGiftManager::i()->ResetOnFail() > 0;
    whiteText->SetActive(restarts);
    redShadow->SetActive(!restarts);
    SetParticleAlpha(0);
    // The frame in between lays the list out.
    Initialize({this, [this] { AfterFrame([this] { Appear(); }); }});
}

void DailyGiftPanelUI::Initialize(const Action& callback) {
    RemoveAllSlates();
    RunThroughSchedule(callback);
}

void DailyGiftPanelUI::RunThroughSchedule(const Action& callback) {
    DailyGiftManager& gifts = *DailyGiftManager::i();
    for (int index = 0; const DailyGift& gift : gifts.DailyGiftScheduleList()) {
        DailyGiftSlate& slate = GiveMeFreeSlate();
        if (index == gifts.NextGiftIndex()) centerOn = slate.Object();
        slate.Initialize(index++, gift, {this, &DailyGiftPanelUI::SlateClickedListener});
    }
    // Runs for an empty schedule too, so the pop-up still appears.
    callback();
}

DailyGiftSlate& DailyGiftPanelUI::GiveMeFreeSlate() {
    DailyGiftSlate& slate = slates::Take(SlatePool, OriginalSlate, *CloneTo);
    // A reused slate may hold an old place among its siblings. Moving each one to the back as it
    // is taken sets the order afresh, with the last day on top.
    slate.Object().MoveToBack();
    return slate;
}

void DailyGiftPanelUI::RemoveAllSlates() {
    slates::FreeAll(SlatePool);
}

std::vector<Handle<DailyGiftSlate>> DailyGiftPanelUI::SlatesInUse() const {
    // A copy, so that leaving out the inactive slates does not remove them from the pool.
    std::vector used = SlatePool;
    std::erase_if(used, [](const auto& slate) { return !slate->Object().IsActive(); });
    return used;
}

void DailyGiftPanelUI::Appear() {
    OpenAnim();
    StartAutoPick();
    if (centerOn) CalculateCenterItem(centerOn->rect, scrollRect->content->rect, 700, false);
}

void DailyGiftPanelUI::CalculateCenterItem(const Rect& item, const Rect& content, float offset, bool) {
    const float range = content.Size().y - 2 * offset - 500;
    // With an offset of 700, content 3900 high has a range of 2000, and an item at 2141 gives 1000
    // / 2000 = 0.5. Content of 1900 or less has no range, and 0 avoids the division.
    const float position = range > 0 ? Clamp01((item.LocalPosition().y - offset - 441) / range) : 0;
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, position});
}

void DailyGiftPanelUI::OpenAnim() {
    myCG->SetAlpha(1);
    Enter();
    FadeParticles(0, 1, 1);
    Start(PopUpFakeFade().fadeTo(0, 1, 1, {this, &DailyGiftPanelUI::WakeSlates}));
}

void DailyGiftPanelUI::WakeSlates() {
    for (int rank = 0; const auto& slate : SlatesInUse()) {
        // Slates wake 0.1 seconds apart, the fifth after 0.4. Taps are accepted after 0.2, so they
        // do not wait for the later slates.
        After(0.1f * rank++, [slate] { slate->myAnimator->SetBool("active", true); });
    }
    After(OPEN_ANIM_TIME, [this] { clickable = true; });
}

void DailyGiftPanelUI::SetParticleAlpha(float alpha) {
    myParticleSystemRenderer->SetAlpha(alpha);
}

void DailyGiftPanelUI::FadeParticles(float start, float end, float time) {
    Start(FadeAlpha(myParticleSystemRenderer, start, end, time));
}

}  // namespace zorvan
