/*
 * Checks how ranks are sorted into leagues, how a score is turned into ranks, and how the result
 * is announced. Both depend on two remote lists, the divisions per league and the cost of a rank,
 * which each test sets for itself. The limits matter as much as the rules: empty lists, costs of
 * zero or less and the largest integers must all give a definite result.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "Support/FlowTest.h"
#include "ZorvanPlugins/Experience/ExperienceSystem.h"
#include "ZorvanPlugins/Experience/LeagueRule.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

struct Experience : FlowTest {
    void SetUp() override { StartToMenu(); }

    static void SetLeagues(std::vector<int> divisions, std::vector<int> costs) {
        Remote().RC_ExperienceSettings.TIER_DIVISIONS = std::move(divisions);
        Remote().RC_ExperienceSettings.EXP_TO_NEXT_LEVEL = std::move(costs);
    }
};

TEST_F(Experience, LevelsFallIntoLeaguesAndDivisions) {
    SetLeagues({3, 5}, {10, 20, 30});
    const auto place = [](int level) {
        return std::tuple(LeagueRule::GetLeague(level), LeagueRule::GetDivision(level), LeagueRule::IsNewLeague(level),
                          LeagueRule::GetCost(level));
    };
    EXPECT_EQ(place(3), std::tuple(0, 3, false, 10));
    EXPECT_EQ(place(4), std::tuple(1, 1, true, 20));
    // The leagues hold 3 + 5 = 8 levels. Level 9 stays in the last league as division 6, but pays
    // the next cost in the list, 30.
    EXPECT_EQ(place(9), std::tuple(1, 6, false, 30));
    // The divisions add up to more than an int can hold, and the sum must not wrap. With a single
    // cost, the later league uses that one.
    SetLeagues({3, INT_MAX}, {10});
    EXPECT_EQ(place(INT_MAX), std::tuple(1, INT_MAX - 3, false, 10));
    SetLeagues({}, {});
    EXPECT_EQ(place(1), std::tuple(-1, 1, false, 0));
}

TEST_F(Experience, AScoreBuysRanksAndIsAnnouncedOnce) {
    SetLeagues({2, 3}, {10, 20});
    std::tuple<int, int, int, bool> announced;
    GEvent_Data_Exp::RegisterListener(Nobody, [&](GEvent_Data_Exp& event) {
        announced = {event.initialExp, event.exp, event.level, event.newLevel};
    });
    const auto merge = [&](int score) {
        LevelSession session(false);
        session.Score = score;
        Player().MergeSessionResults(session, {});
        ExperienceSystem::FireUpdateExp();
        return announced;
    };
    const std::size_t reportsBefore = ServiceCalls("social").size();
    // 25 pays two ranks at 10 each and leaves 5 at rank 3, where the next costs 20.
    EXPECT_EQ(merge(25), std::tuple(0, 5, 3, true));
    EXPECT_EQ(ServiceCalls("social").size(), reportsBefore + 2);
    // Announcing again without a new score repeats the numbers, but no longer as a new level.
    ExperienceSystem::FireUpdateExp();
    EXPECT_EQ(announced, std::tuple(0, 5, 3, false));
    // A loss stops at 0 experience and takes no rank away.
    EXPECT_EQ(merge(-20), std::tuple(5, 0, 3, false));
}

TEST_F(Experience, NoRemoteCostHangsTheGame) {
    // The first rank takes 10 of the 50. The next has no usable cost, so the purchase stops at
    // rank 2 with 40 left, and each of the two costs is warned about once.
    for (const int cost : {0, -5}) {
        SetLeagues({1, 1}, {10, cost});
        Player().Cheat_SetRankAndExp(0, 1);
        Player().SetCurrentExp(50);
        EXPECT_EQ(Player().CurrentRank, 2);
        EXPECT_EQ(Player().CurrentExp(), 40);
    }
    Step(0.1);
    const auto warnedOfCost = [](const Json& call) {
        return call["line"].get<std::string>().starts_with("Warning: EXP: RC VARIABLE: EXP_TO_NEXT_LEVEL IS 0\n");
    };
    EXPECT_EQ(std::ranges::count_if(ServiceCalls("crash", "Log"), warnedOfCost), 2);
    SetLeagues({1000, 5}, {2, 1});
    Player().Cheat_SetRankAndExp(0, 1);
    Player().SetCurrentExp(INT_MAX);
    // A thousand ranks at 2 take 2000 and lead to rank 1001. The remaining INT_MAX - 2000 buy one
    // rank each, and 1001 + INT_MAX - 2000 is INT_MAX - 999.
    EXPECT_EQ(Player().CurrentRank, INT_MAX - 999);
    EXPECT_EQ(Player().CurrentExp(), 0);
}

}  // namespace
}  // namespace zorvan
