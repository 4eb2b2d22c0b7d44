#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class Animator;
class AnimTButton;
class LeagueController;
class LocalizationText;
struct GEvent_Data_Exp;

/// Celebrates a won level. Raise `GEvent_Data_Exp` after opening it: Continue appears once the league has counted up.
class WinPopUp : public AdvancedPopUp {
public:
    static inline Action OnClosed;

    Handle<AnimTButton> continueBtn;
    Handle<LocalizationText> titleText;
    Handle<LeagueController> league;

    void InitializePopUp() override;
    void ClosePopUp() override { Close(OnClosed); }
    void UpdateProgress(const GEvent_Data_Exp& d);

    static void PressDown(Animator& anim);
    static void PressUp(Animator& anim);

    void OnWake() override { InitializeButton(); }

protected:
    /// It plays the sound of a level won as it opens, in place of the common one.
    std::string_view OpeningSound() const override { return ""; }

private:
    void InitializeButton() { InitContinueButton(); }
    void InitContinueButton();
    void ShowContinue();
    void PlayExit() override;
};

}  // namespace zorvan
