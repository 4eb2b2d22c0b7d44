#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/DailyGift/DailyGift.h"
#include "ZorvanPlugins/Rewards/RewardSlate.h"

namespace zorvan {

class Animator;

/// A past gift; today's, ready or not yet; a later one.
enum class DailyGiftStateEnum { Opened, ToOpen, LockedIsNext, Locked };

/// One reward of a day.
class DailyReward_Slate : public RewardSlate {
public:
    void Initialize(const std::optional<RewardData>& data);
    /// Shows the amount; that of a "Booster" is a time in minutes.
    void ActivateSlate(bool VideoAd_watched);
};

/// One day in the gift pop-up, in the look of its state.
class DailyGiftSlate : public Component {
public:
    /// The index in the schedule, the gift and the slate.
    using ClickHandler = Callback<int, const DailyGift&, DailyGiftSlate&>;

    static constexpr float TodayHeight = 630, OtherDayHeight = 340;

    std::vector<Handle<Text>> DayTexts;
    Handle<SceneObject> CurrentGO, UpcomingGO, PastGO;
    /// With the bool "active".
    Handle<Animator> myAnimator;
    Template Original_Reward;
    /// Where each look has its rewards.
    Handle<SceneObject> Spawn_Past, Spawn_Current, Spawn_UpComing;

    /// Only a gift that is ready answers a tap.
    void Initialize(int index, const DailyGift& Gift, ClickHandler callbackOnClick, const Action& initFinished = {});
    void Clicked();

private:
    static DailyGiftStateEnum DecideState(int index);
    void SpawnRewards(DailyGiftStateEnum type);
    DailyReward_Slate& GiveMe_Reward_Slate(DailyGiftStateEnum type);
    void DestroyAll();

    std::vector<Handle<DailyReward_Slate>> Pool_Reward;
    int myIndex = 0;
    DailyGift myGift;
    DailyGiftStateEnum myState = DailyGiftStateEnum::Locked;
    ClickHandler OnClick;
};

}  // namespace zorvan
