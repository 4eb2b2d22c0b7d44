#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class Animator;
class LeagueController;
class Text;

/// The statistics panel: the player's league, and what the finished levels add up to.
class StaticsController : public AdvancedPopUp {
public:
    static constexpr auto Alias = "StatisticsPopUp";

    Handle<LeagueController> league;
    /// The number of levels, and the seconds and moves of an average one.
    Handle<Text> levelsText, timeText, movesText;
    Handle<TButton> closeBtn;
    Handle<Animator> animator;
    bool animatorEnabled = true;

    void InitializePopUp() override;
    void ClosePopUp() override { Close(); }
    void ShowMedal();
    /// Has `animator` follow `animatorEnabled`.
    void SetAnimatorEnabled();

    void OnWake() override { Bind(closeBtn, {this, &StaticsController::ClosePopUp}); }

private:
    void ShowFigures();
};

}  // namespace zorvan
