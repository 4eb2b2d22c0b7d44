/*
 * Loads both boards behind a loading panel, then enters with the weekly one in view.
 * InitializePopUp starts the loading routine, which may submit the player's score first and ends
 * either in StartEnterAnimation or in OnAddScoreFailed. A failure shows a toast and closes without
 * the exit animation. Once open, the tabs call SlideTo, which moves both panels together and
 * blocks input until the new one has arrived.
 */
#include "ZorvanPlugins/Leaderboards/LeaderboardPopUp.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardPanel.h"
#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayer.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void LeaderboardPopUp::OnWake() {
    if (globalBtn) globalBtn->OnClickDown_zero.Add(this, &LeaderboardPopUp::ShowGlobalLeaderboard);
    if (weeklyBtn) weeklyBtn->OnClickDown_zero.Add(this, &LeaderboardPopUp::ShowWeeklyLeaderboard);
    Bind(closeButton, {this, &LeaderboardPopUp::ClosePopUp});
}

void LeaderboardPopUp::InitializePopUp() {
    // Cleared at each opening, or an earlier failure would make this one close without its
    // animation.
    failed_ = false;
    loadingPanel->SetActive(true);
    loading_ = Start(InitializeLeaderboard());
}

void LeaderboardPopUp::ClosePopUp() {
    // Stopped first, so that a late answer cannot fill the panels or start the entrance of a
    // pop-up that is closing.
    loading_.Stop();
    loadingPanel->SetActive(false);
    Close(DoOnClose);
}

void LeaderboardPopUp::PlayExit() {
    // After a failure the pop-up has not made its entrance, so there is nothing to animate out.
    failed_ ? FinishClose() : AdvancedPopUp::PlayExit();
}

Routine LeaderboardPopUp::InitializeLeaderboard() {
    const Handle online = ZorvanMultiplayer::i();
    if (!online) co_return OnAddScoreFailed();
    // Submitted before the boards are read, so that they can include the new score.
    if (UpdatePlayerScore) {
        Task<bool> submission = online->AddScoreToDB();
        co_await submission;
        // The outcome is checked before the value, as this part stands outside the try block. A
        // submission that finishes with false counts as a failure too.
        if (!submission.Outcome() || !submission.Value()) co_return OnAddScoreFailed();
    }
    try {
        Task<std::vector<ZorvanUser>> global = online->GetLeaders();
        co_await global;
        // Global starts hidden and weekly visible, which must agree with the tabs set in
        // StartEnterAnimation.
        globalLeaderboard->Initialize(global.Value(), true);
        Task<std::vector<ZorvanUser>> weekly = online->GetWeeklyLeaders();
        co_await weekly;
        weeklyLeaderboard->Initialize(weekly.Value(), false);
        StartEnterAnimation();
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("Fallo al cargar las clasificaciones {0}", failure.what());
        OnAddScoreFailed();
    }
}

void LeaderboardPopUp::StartEnterAnimation() {
    SetGlobalBtnInteractable(true);
    SetWeeklyBtnInteractable(false);
    Enter({this, [this] { loadingPanel->SetActive(false); }});
}

void LeaderboardPopUp::OnAddScoreFailed() {
    // A failure that arrives after closing shows no toast and does not close a second time.
    if (!IsOpen()) return;
    // Must be set before ClosePopUp, because PlayExit reads it.
    failed_ = true;
    Toast::ShowToast(Localization::Translate("<RANKING_UNAVAILABLE>"));
    ClosePopUp();
}

void LeaderboardPopUp::SlideTo(bool global) {
    // A second tap during a slide is dropped here, so two slides cannot overlap. For the global
    // tab, weekly leaves to the left while global comes in from the right; for the weekly tab both
    // directions are reversed.
    if (!Interactable()) return;
    SetInteractable(false);
    // The global board lies to the right of the weekly one.
    (global ? weeklyLeaderboard : globalLeaderboard)->Hide(!global);
    (global ? globalLeaderboard : weeklyLeaderboard)->Show(global, {ThisOpening(), [this] { SetInteractable(true); }});
    SetGlobalBtnInteractable(!global);
    SetWeeklyBtnInteractable(global);
}

void LeaderboardPopUp::SetTab(TButton& button, LocalizationText& text, bool interactable) const {
    button.SetInteractable(interactable);
    text.SetColor(interactable ? activeTextColor : disableTextColor);
}

}  // namespace zorvan
