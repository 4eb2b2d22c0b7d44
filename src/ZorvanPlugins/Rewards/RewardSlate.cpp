/*
 * Fills reward tiles and reveals them later. Load stores the reward, sets picture, colour and
 * amount, and keeps the tile transparent; ActivateSlate then picks one of the two looks and makes
 * it visible. Initialize must come first, because ActivateSlate reads the stored reward.
 */
#include "ZorvanPlugins/Rewards/RewardSlate.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"

namespace zorvan {

bool RewardSlate::Load(const std::optional<RewardData>& data) {
    myCG->SetAlpha(0);
    myData = data.value_or(RewardData());
    const Sprite picture = data ? ImageDictionary::GetImage(data->Sprite_Key) : Sprite();
    if (!picture) {
        if (data) Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + data->Sprite_Key);
        Object().SetActive(false);
        return false;
    }
    myRewardImage->SetSprite(picture);
    // Both images get the picture, but only one of them is active.
    myRewardImage->Object().SetActive(!myData.HasShineAnim);
    myRewardImage_Shine->SetSprite(picture);
    myRewardImage_Shine->Object().SetActive(myData.HasShineAnim);
    // The shine loop never ends by itself, so a tile that is loaded again must not start a second
    // one.
    if (myData.HasShineAnim && !ShineCor.IsRunning()) ShineCor = Start(_shineAnim(ShineAnim));
    myAmountText->SetColor(ImageDictionary::GetColor(myData.AmountColor_Key));
    myAmountText->SetText(myData.AmountText(false));
    amountBackImage->SetEnabled(myData.Amount > 0);
    return true;
}

Routine RewardSlate::_shineAnim(ShineAnimation anim) {
    while (true) {
        auto sweep = anim.Sweep();
        co_await sweep;
        co_await Seconds(ShineDelay);
    }
}

// Both looks are switched off first, so a reused tile doesn't keep the one revealed before.
void PopUpReward_Slate::Initialize(const std::optional<RewardData>& data) {
    NormalReward->SetActive(false);
    MoneyReward->SetActive(false);
    if (Load(data)) myMoneyAmountText->SetText(myData.AmountText(false));
}

void PopUpReward_Slate::ActivateSlate(bool VideoAd_watched) {
    (myData.Sprite_Key == RewardData::CoinsSprite ? MoneyReward : NormalReward)->SetActive(true);
    myCG->SetAlpha(1);
    // Initialize wrote the normal amount; the video may have changed it since.
    for (const auto& text : {myAmountText, myMoneyAmountText}) text->SetText(myData.AmountText(VideoAd_watched));
}

}  // namespace zorvan
