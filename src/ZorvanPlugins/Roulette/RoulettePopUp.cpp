/*
 * Leads the player through one round: `Ready`, `Spinning`, `Won`, `Claimed`. `Spin` starts the
 * wheel, whose answer comes back in `ShowRewardButtons`; the prize then goes to `ClaimReward`,
 * either at once or by way of the reward panel. Closing the chest closes the pop-up. Each step
 * checks `round_` first, so a late or repeated call does nothing.
 */
#include "ZorvanPlugins/Roulette/RoulettePopUp.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/Widgets/Fades/FadePopUp.h"

namespace zorvan {

void RoulettePopUp::InitializePopUp() {
    round_ = Round::Ready;
    AdManager::Banner_Hide();
    if (GameFlow::i()) GameFlow::i()->NoAndroidBack = true;
    _roulette->Initialize(GameController::LastIDLevel);
    AdManager::Rewarded_LoadAd(false);
    MainAnimator->SetBool("RewardPanel", false);
    MainAnimator->SetBool("Open", true);
    MainAnimator->SetBool("SpinButton", true);
    SetClickable(true);
}

void RoulettePopUp::Spin() {
    // `Spinning` is let through, as a second touch is what stops an endless turn.
    if (!IsOpen() || round_ > Round::Spinning) return;
    round_ = Round::Spinning;
    // Refuses close requests from here until the chest has closed.
    SetClickable(false);
    MainAnimator->SetBool("Spin", true);
    _roulette->Spin({ThisOpening(),
                     [this](float result, const Roulette_Loot* data, int id) { ShowRewardButtons(result, data, id); }},
                    {ThisOpening(), [this] { MainAnimator->SetBool("SpinButton", false); }},
                    RouletteDirection::Default);
}

void RoulettePopUp::ShowRewardButtons(float, const Roulette_Loot* data, int rouletteID) {
    if (round_ != Round::Spinning) return;
    round_ = Round::Won;
    MainAnimator->SetBool("SpinButton", false);
    MainAnimator->SetBool("Spin", false);
    const RewardData* reward = data ? data->Reward() : nullptr;
    if (!reward) {
        // Not `ClosePopUp`, which would refuse while the pop-up is not clickable.
        Close();
    } else if (data->Tier == Roulette_Loot::RareTier || reward->Amount == reward->VideoRewarded_Amount) {
        ClaimReward(*data, false);
    } else {
        MainAnimator->SetBool("RewardPanel", true);
        RewardPanel->Initialize(*data, rouletteID, {this, &RoulettePopUp::AfterRewardPanel}, "Roulette");
    }
}

void RoulettePopUp::AfterRewardPanel(const Roulette_Loot& data, bool WasRewaded) {
    MainAnimator->SetBool("RewardPanel", false);
    ClaimReward(data, WasRewaded);
}

void RoulettePopUp::ClaimReward(const Roulette_Loot& data, bool WasRewarded) {
    if (!IsOpen() || round_ != Round::Won || !data.Reward()) return;
    // Set before anything is given, so that a second answer cannot pay twice.
    round_ = Round::Claimed;
    MainAnimator->SetBool("Open", false);
    // A copy, because the slice's reward is shared with the loot table and a write would change
    // later spins. Both amounts are set to the one won, so the chest pays the same whichever it
    // reads.
    RewardData prize = *data.Reward();
    prize.Amount = prize.VideoRewarded_Amount = prize.AmountFor(WasRewarded);
    // Registered before the chest opens, so that its closing cannot be missed.
    GEvent_ChestPopUp_Closed::RegisterListener(ThisOpening(), [this] { OnChestClosed_Listener(); });
    ChestPopUp::Give({prize}, "<THANKYOU>");
}

void RoulettePopUp::OnChestClosed_Listener() {
    // Must come first, or `ClosePopUp` would ignore the request.
    SetClickable(true);
    ClosePopUp();
}

void RoulettePopUp::ClosePopUp() {
    if (Clickable() && _fadePopUp) Close();
}

void RoulettePopUp::PlayExit() {
    MainAnimator->SetBool("Open", false);
    After(0.3f, [this] { Leave(); });
}

void RoulettePopUp::Leave() {
    GEvent_PopUpRoulette_Closed().FireEvent("RoulettePopUp: Clicked");
    if (GameFlow::i()) GameFlow::i()->NoAndroidBack = false;
    // What the caller does now, such as a screenshot, must not show the pop-up.
    _fadePopUp->SetAlpha(0);
    DoOnClose();
    // The same object may be shown again, so it must not stay transparent.
    _fadePopUp->SetAlpha(1);
    FinishClose();
}

Routine RoulettePopUp::fadeTo(Handle<CanvasGroup> group, float from, float to, float time, Action After) {
    auto fade = FadeAlpha(group, from, to, time);
    co_await fade;
    // This is the parameter, which hides the timed `After` that `PlayExit` uses.
    After();
}

}  // namespace zorvan
