#pragma once

#include <vector>

#include "Game/Menu/MenuController_Template.h"

namespace zorvan {

class AnimTButton;
class Animator;
class ArcadeButtonUI;

/// Runs the scene "Menu": adds the easy mode, the arcade and the leaderboard. Any of its references may be empty.
class MenuController : public MenuController_Template {
public:
    /// Greets a new player.
    Handle<SceneObject> NewProfilePanel;
    Handle<AnimTButton> playButton, settingsButton, leaderboardButton;
    Handle<ArcadeButtonUI> arcadeButton;
    Handle<AnimTButton> showNormalModesButton, playEasyModeButton, closeNormalModesButton;
    /// Its bool "active" shows the panel with the easy mode.
    Handle<Animator> normalModesAnimator;
    /// For the developer's tools.
    Handle<SceneObject> AdManagerTesterButton;
    std::vector<int> InternalDropDownList;
    /// The profile was new when the menu woke.
    bool FirstTimeGame = false;

    void PlayButtonClicked(int LevelIndex) override;
    void PlayEasyMode();
    /// Spends a life on a run, or offers more lives.
    void PlayButtonArcadeClicked();
    void GoToArcadeGame();

    void ShowNormalModes() { SetNormalModesShown(true); }
    void CloseNormalModesPanel() { SetNormalModesShown(false); }
    /// A player who is not signed in is asked to first.
    void ShowLeaderboard();
    void OnSignInFailed();

    void ShowNewProfile(const Profile& profile) override;
    void CloseShowNewProfile();

    void OnWake() override;

private:
    void BindButtons();
    void SetNormalModesShown(bool shown);
};

}  // namespace zorvan
