#pragma once

#include "Engine/Core/Color.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class LeaderboardPanel;
class LocalizationText;

/// The weekly and the global board behind two tabs. It enters once both are loaded, and closes at once when they
/// cannot be.
class LeaderboardPopUp : public AdvancedPopUp {
public:
    /// Set by whoever opens the pop-up: whether the arcade score is submitted first, and what runs when it has closed
    /// or failed.
    static inline bool UpdatePlayerScore = false;
    static inline Action DoOnClose;

    Handle<SceneObject> loadingPanel;
    Handle<LeaderboardPanel> globalLeaderboard, weeklyLeaderboard;
    /// The tab of the board that is shown is the one that is not interactable.
    Handle<TButton> globalBtn, weeklyBtn, closeButton;
    Handle<LocalizationText> globalBtnText, weeklyBtnText;
    Color activeTextColor, disableTextColor;

    void OnWake() override;
    void ClosePopUp() override;
    void InitializePopUp() override;

    Routine InitializeLeaderboard();
    void StartEnterAnimation();
    void OnAddScoreFailed();

    void ShowGlobalLeaderboard() { SlideTo(true); }
    void ShowWeeklyLeaderboard() { SlideTo(false); }
    void SetGlobalBtnInteractable(bool interactable) { SetTab(*globalBtn, *globalBtnText, interactable); }
    void SetWeeklyBtnInteractable(bool interactable) { SetTab(*weeklyBtn, *weeklyBtnText, interactable); }

protected:
    void PlayExit() override;

private:
    void SlideTo(bool global);
    void SetTab(TButton& button, LocalizationText& text, bool interactable) const;

    RoutineHandle loading_;
    bool failed_ = false;
};

}  // namespace zorvan
