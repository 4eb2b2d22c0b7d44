#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class Animator;
class CanvasGroup;
class FadePopUp;
class RewardPanel;
class Roulette;
struct Roulette_Loot;

struct RouletteSettings {};

/// The screen of the prize wheel: one spin, an offer of more for a video where the slice has one, and the chest that
/// pays. Once the wheel turns, only the closing of that chest closes the pop-up.
class RoulettePopUp : public AdvancedPopUp {
public:
    /// Called while the pop-up closes.
    static inline Action DoOnClose;

    Handle<Roulette> _roulette;
    Handle<zorvan::RewardPanel> RewardPanel;
    Handle<FadePopUp> _fadePopUp;
    /// With the bools "Open", "Spin", "SpinButton" and "RewardPanel".
    Handle<Animator> MainAnimator;
    RouletteSettings settings;

    void InitializePopUp() override;
    void ClosePopUp() override;
    /// A close request is accepted.
    virtual bool Clickable() const { return Interactable(); }
    virtual void SetClickable(bool clickable) { SetInteractable(clickable); }

    /// Starts the wheel, or stops its endless turn.
    void Spin();
    /// The wheel's answer.
    void ShowRewardButtons(float result, const Roulette_Loot* data, int rouletteID);
    void AfterRewardPanel(const Roulette_Loot& data, bool WasRewaded);
    void ClaimReward(const Roulette_Loot& data, bool WasRewarded);
    void OnChestClosed_Listener();

    virtual Routine fadeTo(Handle<CanvasGroup> group, float from, float to, float time, Action After);

private:
    enum class Round { Ready, Spinning, Won, Claimed };

    void PlayExit() override;
    void Leave();

    Round round_ = Round::Ready;
};

}  // namespace zorvan
