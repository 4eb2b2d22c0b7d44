#pragma once

#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Platform/Services/Database.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {

/// The two boards of best arcade scores, which only transactions change. Anybody can have written a board, so entries
/// that are malformed, and those beyond the last place, count for nothing. The game never empties the weekly one.
class LeaderboardManager : public Component {
public:
    using Leaders = std::vector<ZorvanUser>;
    using MutableData = platform::DataValue;

    static constexpr auto LEADERBOARD_PATH = "Leaderboard/";
    static constexpr auto WEEKLY_LEADERBOARD_PATH = "WeeklyLeaderboard/";
    static constexpr std::size_t LEADERBOARD_COUNT = 25;

    /// As last read or written.
    Leaders Leaderboard, WeeklyLeaderboard;

    /// Each reads its board only while the list above is empty. The weekly one is empty when it cannot be read.
    Task<Leaders> GetLeaders();
    Task<Leaders> GetWeeklyLeaders();

    /// Each enters the score of `player`, and keeps the board as it was committed.
    Task<> AddScoreToDB(const ZorvanUser& player);
    Task<> AddWeeklyScoreToDB(const ZorvanUser& player);

    /// The rule of both boards. It runs on the database's thread, and touches nothing but its arguments.
    static platform::TransactionResult AddScoreTransaction(MutableData& board, const ZorvanUser& player);
    static platform::TransactionResult AddWeeklyScoreTransaction(MutableData& board, const ZorvanUser& player) {
        return AddScoreTransaction(board, player);
    }
    static platform::DataValue GetUserScoreData(const ZorvanUser& user);

private:
    Task<Leaders> Fetch(std::string path, Leaders* kept, bool emptyOnFailure);
    Task<> Submit(std::string path, platform::Transaction transaction, Leaders* kept);
};

}  // namespace zorvan
