#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class AnimTButton;
class Text;

/// The breather between two levels of an arcade run.
class ArcadeWinPopUp : public AdvancedPopUp {
public:
    static inline Action DoOnClose;

    Handle<AnimTButton> continueBtn;
    Handle<Text> levelCompleted;

    void InitializePopUp() override;
    void ClosePopUp() override { Close(DoOnClose); }

    void OnWake() override;

private:
    /// It plays the sound of a level won as it opens, in place of the common one.
    std::string_view OpeningSound() const override { return ""; }
    void PlayExit() override;
};

}  // namespace zorvan
