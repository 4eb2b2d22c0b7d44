#pragma once

namespace zorvan {

/// Groups player levels, counted from 1, into leagues of several divisions, by the remote experience model.
struct LeagueRule {
    /// From 0. The last league for a level beyond them all, and -1 when there are none.
    static int GetLeague(int level);
    /// From 1. It goes on rising beyond the last league's end.
    static int GetDivision(int level);
    /// Of the level's league; -1 for a level beyond them all.
    static int GetDivisionCount(int level);
    static bool IsNewLeague(int newLevel);
    /// The experience that it takes to leave `level`.
    static int GetCost(int level);
    /// How many levels from this one on, itself included, share its league and so its cost.
    static int RanksLeft(int level);
};

}  // namespace zorvan
