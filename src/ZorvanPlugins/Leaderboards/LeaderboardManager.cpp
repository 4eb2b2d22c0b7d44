/*
 * Reads the two score boards from the cloud database and enters new scores by transaction. Reading
 * goes through Fetch, which returns the kept list if it has entries; writing goes through Submit,
 * which replaces the kept list with the committed board. Inside a transaction the stored board is
 * parsed, the score is entered, and the whole board is written back. Both paths cut what they keep
 * to the same number of places.
 */
#include "ZorvanPlugins/Leaderboards/LeaderboardManager.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ZorvanPlugins/CloudDB/CloudDBManager.h"

namespace zorvan {
namespace {

using platform::DataValue;

/// An entry of a board. It cannot be read without an id and a score.
struct BoardEntry {
    ZorvanUser user;
    // Optional, so that a missing score can be told from a score of 0, which is valid.
    std::optional<std::int64_t> score;

    void Fields(JsonFields& field) {
        field("uid", user.uid);
        field("username", user.username);
        field("score", score);
        field("photoURL", user.photoURL);
    }
    void OnAfterDeserialize() {
        if (user.uid.empty() || !score) throw std::runtime_error("An entry lacks its id or its score");
        user.score = *score;
    }
};

// Takes the first 25 in the order given and does not sort; the order comes from the transaction
// that wrote the board.
std::vector<ZorvanUser> LeadersAmong(const std::vector<BoardEntry>& entries) {
    std::vector<ZorvanUser> leaders;
    for (const BoardEntry& entry : entries) {
        if (leaders.size() < LeaderboardManager::LEADERBOARD_COUNT) leaders.push_back(entry.user);
    }
    return leaders;
}

std::vector<ZorvanUser> UsersOn(const DataValue& board) {
    std::vector<ZorvanUser> users;
    if (!board.is_array()) return users;
    for (const DataValue& stored : board) {
        // An entry that does not parse is skipped, and as the transaction rewrites the board from
        // this list, it is gone after the next commit.
        if (const auto entry = FromJson<BoardEntry>(stored.dump())) users.push_back(entry->user);
    }
    return users;
}

void EnterScore(std::vector<ZorvanUser>& users, const ZorvanUser& player) {
    constexpr std::size_t Places = LeaderboardManager::LEADERBOARD_COUNT;
    if (const auto own = std::ranges::find(users, player.uid, &ZorvanUser::uid); own != users.end()) {
        // A player holds one place and keeps the better score: 300 stays when 200 is submitted.
        // Name and photo stay as stored.
        own->score = std::max(own->score, player.score);
    } else if (users.size() < Places || player.score >= std::ranges::min(users, {}, &ZorvanUser::score).score) {
        // Makes room for the newcomer: a full board of 25 is cut to 24, while one of 10 stays at
        // 10 and grows to 11.
        users.resize(std::min(users.size(), Places - 1));
        users.push_back(player);
    }
    // Equal scores are ordered by id, so the same entries come out in the same order on every
    // device.
    std::ranges::stable_sort(users, [](const ZorvanUser& a, const ZorvanUser& b) {
        return a.score != b.score ? a.score > b.score : a.uid < b.uid;
    });
    users.resize(std::min(users.size(), Places));
}

}  // namespace

auto LeaderboardManager::GetLeaders() -> Task<Leaders> {
    return Fetch(LEADERBOARD_PATH, &Leaderboard, false);
}

auto LeaderboardManager::GetWeeklyLeaders() -> Task<Leaders> {
    return Fetch(WEEKLY_LEADERBOARD_PATH, &WeeklyLeaderboard, true);
}

Task<> LeaderboardManager::AddScoreToDB(const ZorvanUser& player) {
    Log::Info("Running Add Score Transaction...");
    // The player is captured by copy, because the transaction can run after the caller's reference
    // has ended.
    return Submit(
        LEADERBOARD_PATH, [player](MutableData& board) { return AddScoreTransaction(board, player); }, &Leaderboard);
}

Task<> LeaderboardManager::AddWeeklyScoreToDB(const ZorvanUser& player) {
    Log::Info("Running Add Weekly Score Transaction...");
    const auto transaction = [player](MutableData& board) { return AddWeeklyScoreTransaction(board, player); };
    return Submit(WEEKLY_LEADERBOARD_PATH, transaction, &WeeklyLeaderboard);
}

platform::TransactionResult LeaderboardManager::AddScoreTransaction(MutableData& board, const ZorvanUser& player) {
    // Without an id the player could not be found again on the board, so nothing is written.
    if (player.uid.empty()) return platform::TransactionResult::Abort;
    Leaders users = UsersOn(board);
    EnterScore(users, player);
    board = DataValue::array();
    for (const ZorvanUser& user : users) board.push_back(GetUserScoreData(user));
    return platform::TransactionResult::Success;
}

DataValue LeaderboardManager::GetUserScoreData(const ZorvanUser& user) {
    // A list of pairs that start with a string becomes a JSON object. The keys must match those in
    // BoardEntry::Fields, or the entries could not be read back.
    return {{"uid", user.uid}, {"username", user.username}, {"score", user.score}, {"photoURL", user.photoURL}};
}

// The path is taken by value because the coroutine still needs it after it has been suspended.
auto LeaderboardManager::Fetch(std::string path, Leaders* kept, bool emptyOnFailure) -> Task<Leaders> {
    if (!kept->empty()) co_return *kept;
    auto read = CloudDBManager::i()->ReadDataList<BoardEntry>(path);
    try {
        const std::vector<BoardEntry> entries = co_await read;
        *kept = LeadersAmong(entries);
    } catch (const std::exception& failure) {
        // A board with no value is one on which nobody has played yet.
        if (!emptyOnFailure && failure.what() != CloudDBManager::NoListAt + path) throw;
    }
    co_return *kept;
}

Task<> LeaderboardManager::Submit(std::string path, platform::Transaction transaction, Leaders* kept) {
    auto commit = CloudDBManager::i()->RunTransactionAsync<BoardEntry>(path, std::move(transaction));
    const std::vector<BoardEntry> entries = co_await commit;
    *kept = LeadersAmong(entries);
    co_return {};
}

}  // namespace zorvan
