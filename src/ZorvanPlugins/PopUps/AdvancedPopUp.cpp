/*
 * Takes a pop-up from closed to open to closing and back. Open resets it and calls
 * InitializePopUp, Enter plays the entry, and Close stores the outcome and starts the exit, which
 * ends in FinishClose. SetStage replaces opening_ at each change, so callbacks tied to the earlier
 * opening lapse.
 */
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

#include "Engine/UI/Canvas.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {

void AdvancedPopUp::Open() {
    // Starting afresh while open is no new opening to be heard.
    const bool wasOpen = IsOpen();
    FinishClose();
    StopRoutines();
    Object().SetActive(true);
    _interactable = false;
    SetStage(Stage::Open);
    if (!wasOpen) SoundSystem::Play(OpeningSound());
    InitializePopUp();
}

void AdvancedPopUp::OnDisable() {
    // An object that is switched off from elsewhere drops its outcome without running it.
    outcome_ = {};
    SetStage(Stage::Closed);
}

void AdvancedPopUp::Bind(const Handle<TButton>& button, Action action) {
    if (!button) return;
    button->OnClick.Add(this, [this, action = std::move(action)] {
        if (IsOpen()) action();
    });
}

void AdvancedPopUp::Enter(Action entered) {
    if (!IsOpen()) return;
    // Owned by this opening, so an entry that ends after Close no longer makes the pop-up
    // interactable.
    const Action arrive(ThisOpening(), [this, entered = std::move(entered)] {
        _interactable = true;
        entered();
    });
    animPanel ? animPanel->StartEnterAnimation(arrive) : arrive();
}

bool AdvancedPopUp::Close(Action outcome) {
    if (!IsOpen()) return false;
    outcome_ = std::move(outcome);
    // Set before the exit, which without a panel calls FinishClose at once, and that returns
    // unless the stage is Closing.
    SetStage(Stage::Closing);
    PlayExit();
    return true;
}

void AdvancedPopUp::ExitAfter(float gameSeconds) {
    if (gameSeconds > 0) {
        After(gameSeconds, [this] { ExitAfter(0); });
    } else if (animPanel) {
        animPanel->StartExitAnimation({this, &AdvancedPopUp::FinishClose});
    } else {
        FinishClose();
    }
}

void AdvancedPopUp::FinishClose() {
    if (!IsClosing()) return;
    // The outcome comes last, since it may open this pop-up again.
    const Action outcome = std::exchange(outcome_, {});
    SetStage(Stage::Closed);
    Object().SetActive(false);
    outcome();
}

void AdvancedPopUp::SetStage(Stage stage) {
    stage_ = stage;
    // Reads the stage set just above. Outside Open the new owner starts out expired, so nothing
    // can be tied to it.
    opening_ = std::make_unique<Opening>(!IsOpen());
    if (stage != Stage::Closed) Object().GetOrAdd<CanvasGroup>().interactable = IsOpen();
}

}  // namespace zorvan
