/*
 * Fills the chest with rewards and answers the moments of its animation. The set-up functions fill
 * slates and subscribe them to OnShowRewards, which ANIMATOR_ShowRewards raises later. An ordinary
 * chest opens by a tap or instantly, and its closing timer starts when the animator reports the
 * rewards opened. A chest with a reward panel opens when the panel answers, and its timer starts
 * then.
 */
#include <algorithm>
#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "ZorvanPlugins/BasicTools/SlatePool.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Rewards/RewardSlate.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void ChestPopUp::Initialize_MultipleRewards() {
    constexpr std::size_t MostShown = 5;
    MainAnimator->SetBool("Claim", true);
    if (!order_.RewardsData) return Fail("ChestPopup: We have No data!");
    RewardData::List& rewards = *order_.RewardsData;
    if (rewards.empty()) return Fail("ChestPopup: Amount of Data is 0!");
    if (rewards.size() > MostShown) {
        Trace::LogError("ChestPopup: We got more rewards than we can show!, we will only show the first 5 rewards!");
    }
    const auto coins = std::ranges::find(rewards, RewardData::COINS_CURR_KEY, &RewardData::Currency_Key);
    const bool hasCoins = coins != rewards.end();
    // Coins move to the front and the rest keep their order: {hint, bees, coins} becomes {coins,
    // hint, bees}. Doing this before the cut to five keeps coins visible even if they came sixth.
    if (hasCoins) std::rotate(rewards.begin(), coins, coins + 1);

    const std::size_t count = std::min(rewards.size(), MostShown);
    const Slates& layout = LayoutFor(count, hasCoins);
    // Checked before any slate is filled, since the loop below indexes the layout up to count.
    if (layout.size() < count) {
        return Fail(Format(
            "ChestPopUp: La lista de Q{0}_Slates no está lo suficientemente llena para albergar a {0} Rewards", count));
    }
    for (std::size_t i = 0; i < count; ++i) Fill(*layout[i], rewards[i]);
}

void ChestPopUp::Initialize_SingleReward_WithRewarded() {
    const std::optional<RewardData>& reward = order_.SingleRewardData_Rewarded;
    if (!reward) return Fail("ChestPopup: We have No single data!");
    // Both checks come before the panel is set up, so its callback can count on a reward being
    // there.
    if (Q1_Slates.empty()) return Fail("ChestPopup: We have No Q1 Slates for Rewarded!");
    myRewardPanel->Initialize(reward->Amount, reward->VideoRewarded_Amount,
                              {ThisOpening(), [this](int amount, bool watched) { After_RewardPanel(amount, watched); }},
                              "Chest_" + reward->Currency_Key, order_.RewardAnalyticsType);
    MainAnimator->SetBool("Rewarded", true);
    MainAnimator->SetBool("Claim", false);
    Fill(*Q1_Slates.front(), *reward);
}

const ChestPopUp::Slates& ChestPopUp::LayoutFor(std::size_t count, bool hasCoins) const {
    const std::array layouts{&Q1_Slates, hasCoins ? &Q2v_Slates : &Q2_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates};
    // The count must be from 1 to 5. Two rewards with coins take index 1 and so Q2v_Slates; a
    // count of 0 would wrap around and make at() throw.
    return *layouts.at(count - 1);
}

void ChestPopUp::Fill(PopUpReward_Slate& slate, const RewardData& reward) {
    slate.Object().SetActive(true);
    slate.Initialize(reward);
    // The slate is prepared now but revealed only when the event is raised, by which time
    // rewardWatched is known.
    OnShowRewards.Add(&slate, &PopUpReward_Slate::ActivateSlate);
}

void ChestPopUp::DisableAllSlates() {
    for (const Slates* layout : {&Q1_Slates, &Q2_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates, &Q2v_Slates}) {
        slates::FreeAll(*layout);
    }
}

void ChestPopUp::OpenChest() {
    // A tap does nothing on a chest with a reward panel, because After_RewardPanel opens that one.
    if (!Clickable() || order_.HasRewarded) return;
    MainAnimator->SetBool("Open", true);
    SetClickable(false);
}

void ChestPopUp::Dismiss() {
    MainAnimator->SetBool("Open", false);
}

void ChestPopUp::After_RewardPanel(int, bool wasRewarded) {
    // This has to be stored before "Open" is set, as ANIMATOR_ShowRewards passes it to the slates
    // and AfterClosing reports it.
    rewardWatched = wasRewarded;
    After(WaitAfterOpened, [this] { Dismiss(); });
    MainAnimator->SetBool("Rewarded", false);
    // The amount passed in by the panel is ignored; the order's own reward and the watched flag
    // decide what is paid.
    if (order_.GiveCurrency) RewardData::GiveRewardToPlayer(order_.SingleRewardData_Rewarded.value(), wasRewarded);
    MainAnimator->SetBool("Open", true);
    SetClickable(false);
}

void ChestPopUp::Animator_ShowFinalChestAnimation() {
    ShowChestImages(false, true);
    PlayShineAnim(FinalChestShineAnim);
}

void ChestPopUp::ANIMATOR_ShowRewards() {
    ShowChestImages(false, false);
    OnShowRewards.RaiseOnce(rewardWatched);
}

void ChestPopUp::ANIMATOR_PlaySound() {
    SoundSystem::Play("chest");
}

void ChestPopUp::ANIMATOR_Rewards_Opened() {
    // A late tap must not open what is leaving.
    SetClickable(false);
    // A chest with a reward panel already has its timer from After_RewardPanel, and a second one
    // would call Dismiss twice.
    if (!order_.HasRewarded) After(WaitAfterOpened, [this] { Dismiss(); });
}

void ChestPopUp::ShowChestImages(bool chest, bool finalChest) {
    ChestShineAnim.ShineImage->SetEnabled(chest);
    FinalChestShineAnim.ShineImage->SetEnabled(finalChest);
}

void ChestPopUp::PlayShineAnim(const ShineAnimation& anim, Action callback) {
    // Shines are told apart by address, so the same ShineAnimation member is never swept twice at
    // once.
    if (std::ranges::count(shinePlaying, &anim) > 0) return callback();
    Start(Shine(&anim, std::move(callback)));
}

Routine ChestPopUp::Shine(const ShineAnimation* anim, Action callback) {
    shinePlaying.push_back(anim);
    // The sweep is a local of the coroutine, so it stays alive while the routine is suspended on
    // it.
    auto sweep = anim->Sweep();
    co_await sweep;
    std::erase(shinePlaying, anim);
    callback();
}

}  // namespace zorvan
