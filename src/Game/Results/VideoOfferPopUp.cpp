/*
 * Ties a video request to the pop-up's loading sign and reward hook, and gives derived pop-ups a
 * guarded close and delayed button hiding.
 */
#include "Game/Results/VideoOfferPopUp.h"

#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void VideoOfferPopUp::OnWake() {
    video_.OnReward = {this, &VideoOfferPopUp::RewardCompletedSucess};
    video_.OnWaiting = {this, [this](bool waiting) {
                            if (loadingGO) loadingGO->SetActive(waiting);
                        }};
    // Runs the handler just bound, so the loading object starts out hidden.
    video_.OnWaiting(false);
}

void VideoOfferPopUp::CloseWithoutVideo(Action outcome) {
    // A due reward blocks this exit, so a watched video is not cancelled before it pays.
    if (!TakesInput()) return;
    video_.Cancel();
    Close(std::move(outcome));
}

void VideoOfferPopUp::Offer(AnimTButton& button, bool offered) {
    button.Object().SetActive(offered);
    if (offered) button.Show();
}

void VideoOfferPopUp::HideAfter(float gameSeconds, const Handle<AnimTButton>& button) {
    After(gameSeconds, [button] {
        if (button && button->IsLive()) button->Hide();
    });
}

}  // namespace zorvan
