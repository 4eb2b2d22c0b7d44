#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Rewards/ShineAnimation.h"

namespace zorvan {

class Animator;
class PopUpReward_Slate;
class RewardPanel;
class Text;

/// Rewards that come out of a chest: up to five, or one that a video can raise. The animator runs the show and calls
/// back at its moments. Every opening ends in `GEvent_ChestPopUp_Closed`, a faulty one before it has returned.
class ChestPopUp : public AdvancedPopUp {
public:
    using Slates = std::vector<Handle<PopUpReward_Slate>>;

    /// The usual chest: pays `rewards` at once, and opens by itself under the title with that key.
    static void Give(RewardData::List rewards, std::string Title_Key);
    static void SetChest_Normal(RewardData::List data, std::string Title_Key, std::string Image_Key, bool fullScreen,
                                bool instant, bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                                bool handleAndroidBack);
    /// A chest that waits for its reward panel, and pays then.
    static void SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key, bool fullScreen,
                                  bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                                  std::string rewardAnalyiticType, bool handleAndroidBack);

    /// Game seconds for which the rewards are on show.
    float WaitAfterOpened = 4;
    Handle<RewardPanel> myRewardPanel;
    Handle<TButton> _reclaimButton;
    Handle<Text> _title;
    /// With the bools "Open", "Instant", "Rewarded" and "Claim".
    Handle<Animator> MainAnimator;
    ShineAnimation TopShineAnim, ChestShineAnim, ButtonShineAnim, FinalChestShineAnim;
    /// The layouts for one to five rewards, and for coins with one other.
    Slates Q1_Slates, Q2_Slates, Q3_Slates, Q4_Slates, Q5_Slates, Q2v_Slates;

    void ClosePopUp() override;
    void InitializePopUp() override;
    /// A tap opens the chest.
    virtual bool Clickable() const { return _Clickable; }
    virtual void SetClickable(bool clickable) { _Clickable = clickable; }
    void OnEnable() override;

    void OpenChest();
    /// Ends the show: the animator plays its closing part.
    void Dismiss();
    void After_RewardPanel(int amount, bool wasRewarded);

    void ANIMATOR_SETCLICKABLE() { SetClickable(true); }
    void ANIMATOR_PlayTopShine() { PlayShineAnim(TopShineAnim); }
    void ANIMATOR_PlayChestShine() { PlayShineAnim(ChestShineAnim); }
    void ANIMATOR_PlayButtonShine() { PlayShineAnim(ButtonShineAnim); }
    void Animator_ShowFinalChestAnimation();
    void ANIMATOR_ShowRewards();
    void ANIMATOR_PlaySound();
    void ANIMATOR_Rewards_Opened();
    void ANIMATOR_CLOSEPOPUP() { ClosePopUp(); }

protected:
    /// The chest sounds as it bursts open.
    std::string_view OpeningSound() const override { return ""; }

private:
    /// What the next opening shows, and how.
    struct Order {
        /// Taken by the opening that shows it.
        std::optional<RewardData::List> RewardsData;
        std::optional<RewardData> SingleRewardData_Rewarded;
        bool HasRewarded = false;
        std::string RewardTitle_Key, ChestImage_Key;
        bool FullScreen = false, Instant = false, InterstitialCheck = false, GiveCurrency = false;
        bool HandleAndroidBack = false;
        std::string RewardAnalyticsType;
    };

    void StartClean();
    void init();
    void ShowTitle();
    void Initialize_MultipleRewards();
    void Initialize_SingleReward_WithRewarded();
    const Slates& LayoutFor(std::size_t count, bool hasCoins) const;
    void Fill(PopUpReward_Slate& slate, const RewardData& reward);
    void DisableAllSlates();
    void Fail(const std::string& error);

    void PlayExit() override;
    void AfterClosing();
    void HoldBackKey(bool hold);

    void ShowChestImages(bool chest, bool finalChest);
    /// A shine that is running is left to run, and `callback` is called at once.
    void PlayShineAnim(const ShineAnimation& anim, Action callback = {});
    Routine Shine(const ShineAnimation* anim, Action callback);
    static void ResetShineAnim(const ShineAnimation& anim) { anim.Reset(); }

    static Order nextOrder_;

    Order order_;
    bool rewardWatched = false, _Clickable = false, holdsBackKey_ = false;
    /// Reveals the slates in use, and tells them whether the video was watched.
    Event<bool> OnShowRewards;
    std::vector<const ShineAnimation*> shinePlaying;
};

}  // namespace zorvan
