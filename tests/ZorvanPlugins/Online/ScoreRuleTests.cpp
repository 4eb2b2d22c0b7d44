/*
 * Checks the transaction that enters a score on the leaderboard, without any database. BoardAfter
 * hands it a board and a player and turns the changed board into a line of words, so order, scores
 * and dropped entries are compared at once.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardManager.h"

namespace zorvan {
namespace {

using platform::DataValue;

/// The board after the player "me" has scored, as "uid:score" words.
std::string BoardAfter(DataValue board, int score) {
    ZorvanUser player;
    player.uid = "me";
    player.score = score;
    EXPECT_EQ(LeaderboardManager::AddScoreTransaction(board, player), platform::TransactionResult::Success);
    std::string words;
    for (const DataValue& entry : board)
        words += Format("{0}:{1} ", entry["uid"].get<std::string>(), entry["score"].dump());
    return words;
}

TEST(ScoreRule, KeepsEachPlayersBestInOrder) {
    struct Case {
        const char* board;
        int score;
        const char* expected;
    };
    // A board that is no list starts afresh, and malformed entries vanish, even one of the
    // player's own. A lower score leaves the best alone: 400 keeps 500, while 600 replaces it and
    // moves up. Ties go by the bytes of the uid, so capitals come before small letters and é last.
    // The long score is 2^53 + 1, which a double cannot hold, so scores must stay integers.
    for (const Case& test : std::initializer_list<Case>{
             {"null", 5, "me:5 "},
             {R"({"a":{"uid":"a","score":9}})", 5, "me:5 "},
             {R"([{"uid":"a","score":550},{"uid":"me","score":500}])", 400, "a:550 me:500 "},
             {R"([{"uid":"a","score":550},{"uid":"me","score":500}])", 600, "me:600 a:550 "},
             {R"([{"uid":"é","score":5},{"uid":"a","score":5},{"uid":"ME","score":5}])", 5, "ME:5 a:5 me:5 é:5 "},
             {R"([{"uid":"a","score":9007199254740993}])", 5, "a:9007199254740993 me:5 "},
             {R"([7,null,[],{"uid":"a"},{"score":9},{"uid":3,"score":9},{"uid":"me","score":"9"}])", 5, "me:5 "}}) {
        EXPECT_EQ(BoardAfter(DataValue::parse(test.board), test.score), test.expected) << test.board;
    }
}

TEST(ScoreRule, ATieEntersAFullBoardAndNobodyEntersWithoutAnId) {
    DataValue full;
    // Twenty-five entries, from 124 down to 100, fill the board. A score of 99 is cut off, while
    // at 100 "me" sorts before "p100" and pushes it out.
    for (int score = 124; score >= 100; --score) full.push_back({{"uid", Format("p{0}", score)}, {"score", score}});
    EXPECT_TRUE(BoardAfter(full, 99).ends_with(" p101:101 p100:100 "));
    EXPECT_TRUE(BoardAfter(full, 100).ends_with(" p101:101 me:100 "));
    EXPECT_EQ(LeaderboardManager::AddScoreTransaction(full, {}), platform::TransactionResult::Abort);
}

}  // namespace
}  // namespace zorvan
