#pragma once

#include "Game/Results/VideoOfferPopUp.h"

namespace zorvan {

class Text;

/// Shown when no arcade life is left. A video brings some, a limited number of times a day.
class ArcadeNoCoinsPopUp : public VideoOfferPopUp {
public:
    static inline Action DoOnClose;

    Handle<TButton> closeBtn;
    Handle<AnimTButton> watchAdBtn;
    Handle<Text> adAmountText;
    /// Stands in for the button once the day's videos are used up.
    Handle<SceneObject> limitNotice;

    void InitializePopUp() override;
    void ClosePopUp() override { CloseWithoutVideo(DoOnClose); }
    void OnYesButtonClicked() { WatchVideo(); }

    void OnWake() override;

private:
    void RewardCompletedSucess() override;
    void PlayExit() override;
};

}  // namespace zorvan
