/*
 * Finds the league of a player level by walking the remote list of division counts, and derives
 * division, cost and remaining levels from that one result.
 */
#include "ZorvanPlugins/Experience/LeagueRule.h"

#include "Engine/Core/Math.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

/// A league, and the levels above `before` up to `last` that it holds.
struct LeagueSpan {
    int index = -1;
    double before = 0, last = 0;

    bool Holds(int level) const { return index >= 0 && level <= last; }
};

// With 3 and 5 divisions, level 4 falls in league 1 with `before` 3 and `last` 8, so it is
// division 1. Level 9 ends up at the same league, which does not hold it, and an empty list gives
// index -1.
LeagueSpan LeagueAround(int level) {
    LeagueSpan league;
    for (const int divisions : RemoteConfigManager::ExperienceSettings().TIER_DIVISIONS) {
        league = {league.index + 1, league.last, league.last + divisions};
        if (league.Holds(level)) break;
    }
    return league;
}

}  // namespace

int LeagueRule::GetLeague(int level) {
    return LeagueAround(level).index;
}

int LeagueRule::GetDivision(int level) {
    return Saturate(level - LeagueAround(level).before);
}

int LeagueRule::GetDivisionCount(int level) {
    const LeagueSpan league = LeagueAround(level);
    return league.Holds(level) ? Saturate(league.last - league.before) : -1;
}

bool LeagueRule::IsNewLeague(int newLevel) {
    return LeagueAround(newLevel).Holds(newLevel) && GetDivision(newLevel) == 1;
}

int LeagueRule::GetCost(int level) {
    const auto& costs = RemoteConfigManager::ExperienceSettings().EXP_TO_NEXT_LEVEL;
    if (costs.empty()) return 0;
    const LeagueSpan league = LeagueAround(level);
    // Leagues without a cost of their own, and levels beyond them all, take the last one.
    return league.Holds(level) && league.index < std::ssize(costs) ? costs[league.index] : costs.back();
}

int LeagueRule::RanksLeft(int level) {
    const LeagueSpan league = LeagueAround(level);
    // Level 4 in a league that ends at 8 gives 5.
    return league.Holds(level) ? Saturate(league.last - level + 1) : std::numeric_limits<int>::max();
}

}  // namespace zorvan
