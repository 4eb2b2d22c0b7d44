#pragma once

#include <string>

#include "Game/Results/VideoOfferPopUp.h"

namespace zorvan {

/// Base of the pop-ups after a lost level: the player accepts the loss, or plays on after a video.
class DefeatPopUp : public VideoOfferPopUp {
public:
    /// The opener sets all three: what accepting does, what the video buys (none for no offer), and the video's name
    /// in the analytics.
    static inline Action OnContinueAction, OnRetryAction;
    static inline std::string ORIGIN;
    /// What has been chosen.
    static inline Action OnClosed;

    void ClosePopUp() override { CloseWithoutVideo(OnClosed); }

protected:
    /// The whole of an opening.
    void ShowButtons(AnimTButton& accept, AnimTButton& video);
    void HideButtons();
    void Choose(Action outcome);

    void PlayExit() override;

    /// It plays the sound of a level lost as it opens, in place of the common one.
    std::string_view OpeningSound() const override { return ""; }

private:
    void OnActiveButtons(bool active);
    void RewardCompletedSucess() override;

    Handle<AnimTButton> acceptButton_, videoButton_;
};

}  // namespace zorvan
