#pragma once

#include "Game/Results/VideoOfferPopUp.h"

namespace zorvan {

class Text;

/// Offers hints for a video. One that was still loading when the pop-up closed plays and pays all the same.
class VideoRewardPopUp : public VideoOfferPopUp {
public:
    Handle<AnimTButton> acceptBtn;
    Handle<TButton> closeBtn;
    /// How many hints there are to earn.
    Handle<Text> amountText;

    void InitializePopUp() override;
    void ClosePopUp() override;
    void OnYesButtonClicked() { WatchVideo(); }
    static void FireUpdateHintAmountEvent();

    void OnWake() override;

private:
    void InitializeButtons();
    void InitContinueButton();
    void InitRetryButton();

    void RewardCompletedSucess() override;
    void PlayExit() override;
};

}  // namespace zorvan
