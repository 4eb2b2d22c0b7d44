/*
 * Tests the tree database through its public calls, on an SQLite file and on a real etcd server.
 * DatabaseTest creates clients and turns their callbacks into results: Await starts a call, runs
 * frames and hands back the outcome. Databases runs its tests once per back end with two clients
 * on the same store, so that a test can change data through one and look at it through the other.
 * A transaction function may run several times, because a commit that another client has overtaken
 * starts again from a new read. The tests at the end cover addresses with no database behind them
 * and the sign-in to etcd.
 */
#include <latch>

#include <nlohmann/json.hpp>

#include "Platform/Desktop/Database/TreeDatabase.h"
#include "Platform/Device.h"
#include "Support/EngineTest.h"
#include "Support/EtcdServer.h"
#include "Support/LoopbackServer.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardManager.h"

namespace zorvan {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class DatabaseTest : public EngineTest {
protected:
    /// The usual time-out could run out on a busy machine.
    TreeDatabase& Connect(const std::string& url, float timeoutSeconds = 120) {
        TreeDatabase& client = clients_.emplace_back(std::nullopt, timeoutSeconds);
        client.SetAddress(url);
        return client;
    }

    /// The outcome of a call that `start` makes, which must come on a later frame.
    template <class T = NodeSnapshot>
    Result<T> Await(auto start) {
        const Task<T> task;
        start(task.Completer());
        // No call may complete inside itself, even if it fails at once. Callers can then rely on
        // their callback running after the call has returned.
        EXPECT_FALSE(task.IsDone());
        Frames();
        return task.Outcome();
    }
    Result<> Write(Database& client, const std::string& path, const char* json) {
        return Await<std::monostate>([&](auto done) { client.Write(path, DataValue::parse(json), done); });
    }
    Result<NodeSnapshot> Read(Database& client, const std::string& path, DataQuery query = {}) {
        return Await([&](auto done) { client.Read(path, query, done); });
    }

private:
    // A deque, because Connect hands out references that must survive later calls. A vector would
    // move its elements as it grows.
    std::deque<TreeDatabase> clients_;
};

/// The same tests for each back end.
class Databases : public DatabaseTest, public testing::WithParamInterface<std::string> {
protected:
    // The first call starts the etcd server and later ones reuse it, so each client of a test
    // reaches the same store.
    std::string Url() {
        if (GetParam() == "Sqlite") return "sqlite:" + (temp / "shared.sqlite").string();
        return (etcd ? *etcd : etcd.emplace()).Url();
    }

    // Must stay above the two clients: their initialisers call Url(), which fills this member.
    std::optional<EtcdServer> etcd;
    TreeDatabase &db = Connect(Url()), &other = Connect(Url());
};
INSTANTIATE_TEST_SUITE_P(On, Databases, testing::Values("Sqlite", "Etcd"), [](auto& info) { return info.param; });

TEST_P(Databases, PathsReachIntoOneTree) {
    struct Step {
        const char *path, *value, *tree;
    };
    // '0' follows '/' in ASCII, so this key sorts directly behind everything below "top/". A range
    // that reaches one key too far would change or delete it.
    ASSERT_TRUE(Write(db, "top0", "\"a neighbour\""));
    // Each step writes through one client and compares the whole tree as the other sees it. Null
    // members vanish, and the largest 64-bit integer must not be rounded. Surplus slashes do not
    // count, and quotes in a key are plain text. Clearing a path below a number leaves the number,
    // but removing the last child removes its parent too. An array takes a new value at an index
    // and becomes an object once it gets a named child.
    for (const Step& step : std::initializer_list<Step>{
             {"top/a", R"({"n":9223372036854775807,"x":null})", R"({"a":{"n":9223372036854775807}})"},
             {"/top//a/n/", "1", R"({"a":{"n":1}})"},
             {"top/a';--é/c", "true", R"({"a":{"n":1},"a';--é":{"c":true}})"},
             {"top/a/n/nothing", "null", R"({"a":{"n":1},"a';--é":{"c":true}})"},
             {"top/a/n", "{}", R"({"a';--é":{"c":true}})"},
             {"top", "[1,2]", "[1,2]"},
             {"top/1", "5", "[1,5]"},
             {"top/b", "6", R"({"0":1,"1":5,"b":6})"},
             {"top", R"({"b":7,"c":8})", R"({"b":7,"c":8})"},
             {"top", "null", ""}}) {
        // A successful write has an empty reason, so this comparison prints the cause when a step
        // fails.
        ASSERT_EQ(Write(db, step.path, step.value).Reason(), "") << step.path;
        EXPECT_EQ(Read(other, "top/")->json, step.tree) << step.path;
    }
    EXPECT_FALSE(Write(db, "/", "1"));
    EXPECT_EQ(Read(db, "top0")->json, "\"a neighbour\"");
}

TEST_P(Databases, QueriesOrderAndLimitTheChildren) {
    ASSERT_TRUE(Write(db, "list", R"({"a":{"n":10},"b":{"n":"text"},"c":{"n":2},"d":{"m":0}})"));
    const auto children = [&](DataQuery query) { return Read(db, "list", query)->children; };
    // Without orderBy the children come by key, here a and b.
    EXPECT_THAT(children({.first = 2}), ElementsAre(R"({"n":10})", R"({"n":"text"})"));
    // Ordered by a member, children without it come first, then numbers by value, then text: d, c,
    // a, b. Compared as text, 10 would come before 2.
    EXPECT_THAT(children({.orderBy = "n", .first = 2}), ElementsAre(R"({"m":0})", R"({"n":2})"));
    // Takes the end of the order but keeps its direction, so 10 still precedes the text.
    EXPECT_THAT(children({.orderBy = "n", .last = 2}), ElementsAre(R"({"n":10})", R"({"n":"text"})"));
    EXPECT_EQ(children({.last = 99}).size(), 4u);

    // Nothing waits for these, and the read still comes after them.
    for (const int number : {3, 1, 2}) db.Push("pushed", number, [](auto) {});
    // Children come by key, so the keys that Push makes have to sort in the order of pushing,
    // whatever the values.
    EXPECT_THAT(Read(db, "pushed")->children, ElementsAre("3", "1", "2"));
}

TEST_P(Databases, ATransactionThatAbortsOrThrowsChangesNothing) {
    ASSERT_TRUE(Write(db, "n", "1"));
    // Both functions try to change the value in place before they give up, or throw on the way, as
    // a number has no members. The change must stay in their own copy.
    const Transaction aborts = [](DataValue& n) { return n = 2, TransactionResult::Abort; };
    const Transaction throws = [](DataValue& n) { return n = n.at("member"), TransactionResult::Success; };
    for (const Transaction& failing : {aborts, throws}) {
        EXPECT_FALSE(Await([&](auto done) { db.RunTransaction("n", failing, done); }));
    }
    EXPECT_EQ(Read(db, "n")->json, "1");
}

// Forces the clients into conflict. The first eight runs wait for one another, so eight
// transactions have read the same empty board before any can commit. One of them wins and the
// others must run again on the new board, or their scores would be lost.
TEST_P(Databases, EightClientsAtOnceLoseNoScore) {
    constexpr int Clients = 8, Rounds = 3;
    std::latch allHaveRead(Clients);
    // Atomic, since the transaction functions run on several threads at once. The plain counter
    // below is changed only by completions, which arrive in the frames.
    std::atomic<int> runs = 0;
    int committed = 0;
    for (int client = 0; client < Clients; ++client) {
        TreeDatabase& own = Connect(Url());
        for (int round = 0; round < Rounds; ++round) {
            // Gives the scores 0 to 23 once each. The id is made from the score, so no two entries
            // belong to the same player.
            ZorvanUser player("Player", "", client + round * Clients);
            player.uid = std::to_string(player.score);
            // The player is copied, because the loop variable is gone by the time the function
            // runs, or runs again.
            const Transaction enter = [&, player](DataValue& board) {
                // Later runs have to skip the latch, as it has been used up by the first eight.
                if (++runs <= Clients) allHaveRead.arrive_and_wait();
                return LeaderboardManager::AddScoreTransaction(board, player);
            };
            own.RunTransaction("Leaderboard/", enter, [&](auto result) { committed += bool(result); });
        }
    }
    Frames();
    EXPECT_EQ(committed, Clients * Rounds);
    // There are 24 transactions, and of the first eight at least seven must be repeated, so at
    // least 31 runs.
    EXPECT_GE(runs, Clients * Rounds + Clients - 1);
    const DataValue board = DataValue::parse(Read(db, "Leaderboard")->json);
    ASSERT_EQ(std::ssize(board), Clients * Rounds);
    // The board is sorted from the highest score down: 23, 22 and so on to 0.
    for (int score = Clients * Rounds; const DataValue& entry : board) EXPECT_EQ(entry["score"], --score);
}

TEST_P(Databases, AListenerHearsOfEachChangeUntilItLeaves) {
    std::vector<std::string> heard;
    const int id = db.Listen("room/lamp", [&](const Result<NodeSnapshot>& lamp) { heard.push_back(lamp->json); });
    // Each pause gives the listener time to notice the last change before the next is made, as two
    // changes in quick succession could be heard as one.
    for (const auto& [path, value] : {std::pair{"room/door", "1"}, {"room/lamp", "2"}, {"room", "null"}}) {
        Step(1.1);
        ASSERT_TRUE(Write(other, path, value));
    }
    Step(1.1);
    db.Unlisten(id);
    ASSERT_TRUE(Write(other, "room/lamp", "3"));
    Step(1.1);
    // The first entry is the state at the start, when there was no lamp. The door goes unheard,
    // the value 2 is heard, and so is the removal of the whole room. The 3 comes after Unlisten.
    EXPECT_THAT(heard, ElementsAre("", "2", ""));
}

TEST_P(Databases, OneThatGoesAwayBetweenReadAndCommitIsAFailure) {
    ASSERT_TRUE(Write(db, "n", "1"));
    // Runs after the read and before the commit, which is the moment at which the store is killed
    // or overwritten with junk.
    const Transaction pullThePlug = [this](DataValue& n) {
        etcd ? etcd->Kill() : WriteFile(temp / "shared.sqlite", std::string(8192, 'x'));
        n = 2;
        return TransactionResult::Success;
    };
    EXPECT_FALSE(Await([&](auto done) { db.RunTransaction("n", pullThePlug, done); }));
    // A broken store must report a failure here, since an empty answer would look like data that
    // was never written.
    EXPECT_FALSE(Read(db, "n"));
}

// Every run of the function lets the other client commit to the same path first, so its own commit
// is always out of date. Without the limit of half a second the retries would go on for ever.
TEST_P(Databases, AnOperationThatCanNeverCommitGivesUp) {
    TreeDatabase& impatient = Connect(Url(), 0.5f);
    const Transaction alwaysOvertaken = [this](DataValue&) {
        std::latch overtaken(1);
        other.RunTransaction(
            "n", [](DataValue& n) { return n = 1, TransactionResult::Success; }, [](auto) {});
        // Serves as a signal only. A client handles its calls in order, so once this function
        // runs, the write to "n" before it has been committed. It aborts to leave "m" untouched.
        other.RunTransaction(
            "m", [&](DataValue&) { return overtaken.count_down(), TransactionResult::Abort; }, [](auto) {});
        overtaken.wait();
        return TransactionResult::Success;
    };
    EXPECT_FALSE(Await([&](auto done) { impatient.RunTransaction("n", alwaysOvertaken, done); }));
}

TEST_F(DatabaseTest, WhatIsNoDatabaseFailsAndNeverReadsAsEmpty) {
    // One server never answers and the other answers successfully with an empty object, which
    // could be mistaken for a database without the key.
    const LoopbackServer silent{LoopbackServer::Reply()}, stranger(HttpResponse{200, {}, "{}"});
    for (const std::string& url : {silent.Url(), stranger.Url(), std::string("ftp://127.0.0.1"),
                                   "sqlite:" + (temp / "no/such/folder").string()}) {
        EXPECT_FALSE(Read(Connect(url, 0.3f), "Leaderboard")) << url;
    }
}

TEST_F(DatabaseTest, EtcdCredentialsComeFromTheEnvironmentAndStayOutOfTheLogs) {
    const EtcdServer etcd;
    const auto administer = [&](const char* call, const char* body) {
        const auto answer = device.http->SendAndWait({.url = etcd.Url() + "/v3/auth/" + call, .body = body});
        ASSERT_EQ(answer->status, 200) << answer->body;
    };
    // The order matters: etcd switches authentication on only when a root user with the root role
    // exists.
    administer("user/add", R"({"name":"root","password":"open-sesame"})");
    administer("role/add", R"({"name":"root"})");
    administer("user/grant", R"({"user":"root","role":"root"})");
    administer("enable", "{}");

    // This client is made before the variables are set and thus has no credentials, which the
    // server no longer accepts.
    EXPECT_FALSE(Write(Connect(etcd.Url()), "n", "1"));
    ::setenv("ZORVAN_DATABASE_USER", "root", true);
    ::setenv("ZORVAN_DATABASE_PASSWORD", "wrong-sesame", true);
    EXPECT_THAT(Write(Connect(etcd.Url()), "n", "1").Reason(), HasSubstr("authentication failed"));
    ::setenv("ZORVAN_DATABASE_PASSWORD", "open-sesame", true);
    // Kept for the second write below, when its token has become void and it must sign in again by
    // itself. The password is set to its old value, so the credentials still fit.
    TreeDatabase& client = Connect(etcd.Url());
    EXPECT_EQ(Write(client, "n", "1").Reason(), "");

    // Setting a password ends the user's tokens.
    const auto login = device.http->SendAndWait(
        {.url = etcd.Url() + "/v3/auth/authenticate", .body = R"({"name":"root","password":"open-sesame"})"});
    ASSERT_TRUE(device.http
                    ->SendAndWait({.url = etcd.Url() + "/v3/auth/user/changepw",
                                   .body = R"({"name":"root","password":"open-sesame"})",
                                   .headers = {{"Authorization", Json::parse(login->body)["token"]}}})
                    ->Succeeded());
    EXPECT_EQ(Write(client, "n", "2").Reason(), "");

    // Both passwords contain this word, so one search finds the right and the wrong one.
    EXPECT_THAT(LogLines("sesame"), testing::IsEmpty());
    EXPECT_THAT(Json(ServiceCalls("database")).dump(), testing::Not(HasSubstr("sesame")));
}

}  // namespace
}  // namespace zorvan
