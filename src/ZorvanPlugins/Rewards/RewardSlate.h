#pragma once

#include <optional>

#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Rewards/ShineAnimation.h"

namespace zorvan {

class CanvasGroup;
class Text;

/// Base of the tiles that show one reward: its picture, plain or shining, and its amount.
class RewardSlate : public Component {
public:
    Handle<Image> myRewardImage, myRewardImage_Shine;
    /// Behind an amount above 0.
    Handle<Image> amountBackImage;
    Handle<Text> myAmountText;
    ShineAnimation ShineAnim;
    Handle<CanvasGroup> myCG;
    /// Game seconds between two shines.
    float ShineDelay = 2;

protected:
    /// Fills the tile and leaves it transparent. Without a reward or its picture it is deactivated, and answers false.
    bool Load(const std::optional<RewardData>& data);

    RewardData myData;

private:
    Routine _shineAnim(ShineAnimation anim);

    RoutineHandle ShineCor;
};

/// A reward in the chest, unseen until the chest has opened.
class PopUpReward_Slate : public RewardSlate {
public:
    /// The two looks of the revealed tile, and the amount on the second.
    Handle<SceneObject> NormalReward, MoneyReward;
    Handle<Text> myMoneyAmountText;

    void Initialize(const std::optional<RewardData>& data);
    /// Reveals it.
    void ActivateSlate(bool VideoAd_watched);
};

}  // namespace zorvan
