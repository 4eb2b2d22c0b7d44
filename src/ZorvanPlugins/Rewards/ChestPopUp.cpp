/*
 * Takes an order for a chest, opens the pop-up that shows it and cleans up after it closes. The
 * SetChest functions write the order into a static slot, and InitializePopUp copies it into the
 * instance, so the order must be set before the pop-up opens. From there init prepares the
 * picture, the title and the animator and passes on to the set-up for several rewards or for a
 * single one. Closing runs through PlayExit and ends in AfterClosing, which sends the closing
 * event.
 */
#include "ZorvanPlugins/Rewards/ChestPopUp.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/Fades/FadeCanvas.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

ChestPopUp::Order ChestPopUp::nextOrder_;

void ChestPopUp::Give(RewardData::List rewards, std::string Title_Key) {
    SetChest_Normal(std::move(rewards), std::move(Title_Key), "Normal_Chest", /*fullScreen*/ false, /*instant*/ true,
                    /*LaunchPopUp*/ true, /*GiveCurrencyToPlayer*/ true, /*interstitialCheck*/ false,
                    /*handleAndroidBack*/ false);
}

void ChestPopUp::SetChest_Normal(RewardData::List data, std::string Title_Key, std::string Image_Key, bool fullScreen,
                                 bool instant, bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                                 bool handleAndroidBack) {
    // Payment comes before the move below, which empties the list. It happens even if the pop-up
    // is not launched, and covers rewards beyond those that the chest can show.
    if (GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(data);
    nextOrder_ = {.RewardsData = std::move(data),
                  .RewardTitle_Key = std::move(Title_Key),
                  .ChestImage_Key = std::move(Image_Key),
                  .FullScreen = fullScreen,
                  .Instant = instant,
                  .InterstitialCheck = interstitialCheck,
                  .HandleAndroidBack = handleAndroidBack};
    if (LaunchPopUp) PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
}

void ChestPopUp::SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key, bool fullScreen,
                                   bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                                   std::string rewardAnalyiticType, bool handleAndroidBack) {
    // Nothing is paid here: GiveCurrency travels with the order, and After_RewardPanel pays once
    // it is known whether the video was watched.
    nextOrder_ = {.SingleRewardData_Rewarded = std::move(data),
                  .HasRewarded = true,
                  .RewardTitle_Key = std::move(Title_Key),
                  .ChestImage_Key = std::move(Image_Key),
                  .FullScreen = fullScreen,
                  .InterstitialCheck = interstitialCheck,
                  .GiveCurrency = GiveCurrencyToPlayer,
                  .HandleAndroidBack = handleAndroidBack,
                  .RewardAnalyticsType = std::move(rewardAnalyiticType)};
    if (LaunchPopUp) PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
}

void ChestPopUp::OnEnable() {
    for (const auto* anim : {&TopShineAnim, &ChestShineAnim, &ButtonShineAnim, &FinalChestShineAnim}) {
        ResetShineAnim(*anim);
    }
    SetClickable(false);
}

void ChestPopUp::InitializePopUp() {
    order_ = nextOrder_;
    // Taking the list out of the shared slot means that another opening without a new order fails
    // with "no data" instead of showing the same rewards again.
    nextOrder_.RewardsData.reset();
    StartClean();
    FadeCanvas* screen = order_.FullScreen ? FadeCanvas::i() : nullptr;
    // A full-screen chest holds its animator still until the fade has finished; without a fade it
    // runs at once.
    MainAnimator->speed = screen ? 0 : 1;
    if (screen) screen->FadeTo(1, 0, 0.5f, {ThisOpening(), [this] { MainAnimator->speed = 1; }});
    init();
}

void ChestPopUp::StartClean() {
    // The last chest may have been cut short, or may even be showing still.
    OnEnable();
    // Slates of a show that was cut short may still be subscribed, and would otherwise be revealed
    // along with the new ones.
    OnShowRewards.Clear();
    shinePlaying.clear();
    rewardWatched = false;
    MainAnimator->SetEnabled(false);
    MainAnimator->SetEnabled(true);
    DisableAllSlates();
}

void ChestPopUp::init() {
    // This precedes the exits below, so a chest that fails to open has its hold on the back key
    // released in AfterClosing like any other.
    HoldBackKey(order_.HandleAndroidBack);
    AdManager::Banner_Hide();
    ShowChestImages(true, false);
    _reclaimButton->SetActive(true);
    ShowTitle();
    // An instant chest starts with "Open" set and needs no tap; others wait for OpenChest or the
    // reward panel.
    MainAnimator->SetBool("Open", order_.Instant);
    MainAnimator->SetBool("Instant", order_.Instant);

    const Sprite picture = ImageDictionary::GetImage(order_.ChestImage_Key);
    if (!picture) return ClosePopUp();
    ChestShineAnim.ShineImage->SetSprite(picture);
    FinalChestShineAnim.ShineImage->SetSprite(picture);
    order_.HasRewarded ? Initialize_SingleReward_WithRewarded() : Initialize_MultipleRewards();
    // The set-up above may have failed and closed the pop-up, so taps are accepted only if it is
    // still open.
    SetClickable(IsOpen());
}

void ChestPopUp::ShowTitle() {
    const std::string& key = order_.RewardTitle_Key;
    if (Localization::KeyExists(key)) return _title->SetText(Localization::Translate(key));
    // An unknown key does not stop the chest: it shows this fixed title and logs the error.
    _title->SetText("REWARD");
    Trace::LogError("ChestPopup: the Localization Key " + key + " Does not exists on the CSV");
}

void ChestPopUp::Fail(const std::string& error) {
    Trace::LogError(error);
    ClosePopUp();
}

void ChestPopUp::ClosePopUp() {
    Close({this, &ChestPopUp::AfterClosing});
}

void ChestPopUp::PlayExit() {
    FadeCanvas* screen = order_.FullScreen ? FadeCanvas::i() : nullptr;
    screen ? screen->FadeTo(0, 1, 0.5f, {this, &ChestPopUp::FinishClose}) : FinishClose();
}

void ChestPopUp::AfterClosing() {
    // A listener may open the next chest.
    const std::optional<RewardData> single = order_.SingleRewardData_Rewarded;
    // A watched video spares the player the interstitial check, even if the order asked for it.
    const bool watched = single && rewardWatched, checksInterstitial = order_.InterstitialCheck && !watched;
    // The key is released before the event; afterwards, this would undo the hold of a chest opened
    // by a listener.
    HoldBackKey(false);
    // RewardedData points to the local copy above, so a listener must not keep the pointer after
    // this function ends.
    GEvent_ChestPopUp_Closed{.RewardWatched = watched, .RewardedData = single ? &*single : nullptr}.FireEvent(
        "ChestPopUp: Closed");
    if (checksInterstitial) AdManager::Interstitial_Check(false);
    CurrencyUI::UpdateAndAnimate_AllInstances(0.5f);
}

void ChestPopUp::HoldBackKey(bool hold) {
    // GameFlow is touched only when this pop-up's own hold changes, so a chest that never held the
    // key does not clear a flag set elsewhere.
    if (std::exchange(holdsBackKey_, hold) != hold && GameFlow::i()) GameFlow::i()->NoAndroidBack = hold;
}

}  // namespace zorvan
