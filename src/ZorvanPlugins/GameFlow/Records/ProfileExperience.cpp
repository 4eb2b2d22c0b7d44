#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Experience/LeagueRule.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Social/Social_Controller.h"

namespace zorvan {
namespace {

/// Ranks are gained and reported one by one, but a tiny remote cost must not make that take for ever: those beyond
/// this many are gained a league at a time.
constexpr int MostSingleRanks = 100;

}  // namespace

int Profile::GetExpToNextLevel(int level) {
    return LeagueRule::GetCost(level);
}

void Profile::SetCurrentExp(int exp) {
    currentExp_ = exp;
    for (int cost = GetExpToNextLevel(); cost > 0; cost = GetExpToNextLevel()) {
        if (currentExp_ < cost) return;
        const int ranks = std::clamp(currentExp_ / cost - MostSingleRanks, 1, LeagueRule::RanksLeft(CurrentRank));
        CurrentRank = SaturatingAdd(CurrentRank, ranks);
        currentExp_ -= ranks * cost;
        Social_Controller::LogAchieveLevelEvent(static_cast<float>(CurrentRank));
    }
    Trace::LogWarning("EXP: RC VARIABLE: EXP_TO_NEXT_LEVEL IS 0");
}

void Profile::Cheat_SetRankAndExp(int exp, int rank) {
    currentExp_ = exp;
    CurrentRank = rank;
}

}  // namespace zorvan
