/*
 * Turns the choice after a loss into one action that runs on closing. The opener's actions are
 * read in ShowButtons, Choose replaces the pending one, and ClosePopUp hands it on.
 */
#include "Game/Results/DefeatPopUp.h"

#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void DefeatPopUp::ShowButtons(AnimTButton& accept, AnimTButton& video) {
    acceptButton_ = accept;
    videoButton_ = video;
    // Accepting is the default, so closing without a choice counts as giving up.
    OnClosed = OnContinueAction;
    // The last opening may have ended with them switched off.
    OnActiveButtons(true);
    GEvent_ActiveButton::RegisterListener(ThisOpening(),
                                          [this](GEvent_ActiveButton& data) { OnActiveButtons(data.active); });
    Offer(accept, true);
    // An empty retry action means no video button.
    Offer(video, bool(OnRetryAction));
    SoundSystem::Play("level_lose");
    Enter();
}

void DefeatPopUp::OnActiveButtons(bool active) {
    acceptButton_->SetInteractable(active);
    videoButton_->SetInteractable(active);
}

void DefeatPopUp::RewardCompletedSucess() {
    VideoRequest::Fire_WatchedRewarded(true, ORIGIN);
    Choose(OnRetryAction);
}

void DefeatPopUp::Choose(Action outcome) {
    // A second choice, once the pop-up takes no more input, must not replace the first.
    if (!TakesInput()) return;
    OnClosed = std::move(outcome);
    ClosePopUp();
}

void DefeatPopUp::HideButtons() {
    HideAfter(0.1f, videoButton_);
    HideAfter(0.2f, acceptButton_);
}

void DefeatPopUp::PlayExit() {
    HideButtons();
    ExitAfter(0.2f);
}

}  // namespace zorvan
