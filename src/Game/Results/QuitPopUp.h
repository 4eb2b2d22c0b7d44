#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class AnimTButton;

/// Asks whether to leave the level.
class QuitPopUp : public AdvancedPopUp {
public:
    /// The opener's: the player leaves, or stays.
    static inline Action OnQuit, OnClose;
    /// Whichever of the two has been chosen.
    static inline Action DoOnClose;

    Handle<AnimTButton> exitBtn;
    /// Both mean "stay".
    Handle<TButton> closeBtn, stayBtn;

    void InitializePopUp() override;
    void ClosePopUp() override { Close(DoOnClose); }
    void YesClicked() { Choose(OnQuit); }
    void NoClicked() { Choose(OnClose); }

    void OnWake() override;

private:
    void InitializeButtons();
    void InitContinueButton();
    void InitRetryButton();

    void Choose(const Action& outcome);
    void PlayExit() override;
};

}  // namespace zorvan
