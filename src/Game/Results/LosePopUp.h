#pragma once

#include "Game/Results/DefeatPopUp.h"

namespace zorvan {

/// After a lost moves or time level: give up and continue, or retry after a video.
class LosePopUp : public DefeatPopUp {
public:
    Handle<AnimTButton> continueBtn, retryBtn;

    void InitializePopUp() override;
    void Continue();
    void Retry() { WatchVideo(); }

    void OnWake() override;

private:
    void InitializeButtons();
    void InitContinueButton();
    void InitRetryButton();
};

}  // namespace zorvan
