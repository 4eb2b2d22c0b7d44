/*
 * Fills the statistics pop-up from the current profile: the league medal, the number of levels and
 * the average time and moves.
 */
#include "Game/Results/StaticsController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/Experience/LeagueController.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void StaticsController::InitializePopUp() {
    // Without a profile the pop-up still opens, but its figures are left untouched.
    if (GameFlow::CurrentProfile()) {
        SetAnimatorEnabled();
        ShowMedal();
        ShowFigures();
    }
    Enter();
}

void StaticsController::ShowMedal() {
    const Profile& profile = *GameFlow::CurrentProfile();
    if (league) league->Show(profile.CurrentRank, profile.CurrentExp(), profile.CurrentExp(), false, {}, false);
}

void StaticsController::SetAnimatorEnabled() {
    if (animator) animator->SetEnabled(animatorEnabled);
}

void StaticsController::ShowFigures() {
    const std::vector<GameStadistic>& levels = GameFlow::CurrentProfile()->Stadistics.stadistics;
    const double count = static_cast<double>(levels.size());
    double seconds = 0, moves = 0;
    for (const GameStadistic& level : levels) {
        // Each level adds its part of the average: 30, 60 and 90 seconds add 10, 20 and 30, which
        // makes 60. With no levels the loop never divides by zero and both averages stay 0.
        seconds += level.time / count;
        moves += level.moves / count;
    }
    if (levelsText) levelsText->SetText(std::to_string(levels.size()));
    if (timeText)
        timeText->SetText(
            Extensions::ToString_ToMinutesSeconds_digitalFormat(Duration::FromSeconds(std::round(seconds))));
    // Rounded to a whole number: 5 and 6 moves average 5.5 and show as 6.
    if (movesText) movesText->SetText(std::to_string(Saturate(std::round(moves))));
}

}  // namespace zorvan
