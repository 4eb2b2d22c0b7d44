/*
 * Exercises the database, user and sign-in managers from their calls down to scripted or
 * deliberately broken services. Database answers arrive over later frames, so tests start a
 * request, let frames pass and then read the outcome or what a handler collected. The user manager
 * sits on the same scene object as the database manager and works on the records that the tests
 * write through it. Errors and warnings are compared as whole lists, so an extra message fails a
 * test just as a lost one does.
 */
#include <nlohmann/json.hpp>

#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Services/Services.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/Auth/AuthManager.h"
#include "ZorvanPlugins/CloudDB/CloudDBManager.h"
#include "ZorvanPlugins/Users/ZorvanUsersManager.h"

namespace zorvan {
namespace {

using platform::DataValue;
using testing::ElementsAre;
using testing::StartsWith;

class CloudDB : public TracedTest {
protected:
    CloudDB() { db.Initialize(std::make_shared<CloudDBSettings>()); }

    template <class T>
    Result<T> Await(Task<T> task) {
        // A task is not finished when it is returned; three frames give it time to complete.
        // Handlers of requests made earlier get their answers in the same frames.
        Frames(3);
        return task.Outcome();
    }

    CloudDBManager& db = SceneObject::Create("host").Add<CloudDBManager>();
    // Added to the object that db created, so db has to stay declared above it.
    ZorvanUsersManager& users = db.Object().Add<ZorvanUsersManager>();
};

TEST_F(CloudDB, AManagerWaitsForItsSettingsAndForTheGate) {
    int ready = 0;
    // Set after the fixture has initialized its own manager, so only the late one is counted.
    CloudDBManager::OnCloudDBInitialized = {Nobody, [&] { ++ready; }};
    auto& late = SceneObject::Create("late").Add<CloudDBManager>();
    late.Initialize(nullptr);
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("ERROR:")));
    CloudServices_Template::DependenciesValid = false;
    late.Initialize(db.set);
    EXPECT_EQ(ready, 0);
    CloudServices_Template::OnDependenciesValid.Raise();
    // The second signal must do nothing: a manager that waited at the gate initializes once.
    CloudServices_Template::OnDependenciesValid.Raise();
    EXPECT_EQ(ready, 1);
}

TEST_F(CloudDB, NodesBecomeRecordsAndAMissingOneFailsATask) {
    // Levels are stored against the order of their keys: all/10 holds level 10, all/11 level 9,
    // and so on to all/19 with level 1. Sorting by key instead of level would therefore give other
    // records.
    for (int level = 10; level > 0; --level) db.WriteData(Format("all/{0}", 20 - level), ZorvanUser("", "", 0, level));
    std::vector<int> highest;
    const auto collect = [&](std::vector<ZorvanUser> list) {
        for (const ZorvanUser& user : list) highest.push_back(user.level);
    };
    db.ReadDataListOrderDescAndLimit<ZorvanUser>("all", 3, "level", {Nobody, collect});
    EXPECT_EQ(*Await(db.GetNumChildren("all")), 10);
    // The three highest levels are chosen, but they are handed over in ascending order.
    EXPECT_THAT(highest, ElementsAre(8, 9, 10));
    EXPECT_EQ(Await(db.ReadDataAsync<ZorvanUser>("all/10"))->level, 10);
    EXPECT_EQ(*Await(db.ReadDataRaw<int>("all/11/level")), 9);
    // A stored number is not turned into text: asking for the wrong type fails the task.
    EXPECT_FALSE(Await(db.ReadDataRaw<std::string>("all/11/level")));

    EXPECT_EQ(Await(db.ReadDataAsync<ZorvanUser>("x")).Reason(), "No existen datos en la ruta x");
    EXPECT_EQ(Await(db.ReadDataRaw<int>("x")).Reason(), "No existen datos en crudo en la ruta x");
    // Accepts the node as it stands. With no node at x there is no value to return, so even an
    // accepted transaction fails.
    const auto keep = [](DataValue&) { return platform::TransactionResult::Success; };
    EXPECT_EQ(Await(db.RunTransactionAsync<int>("x", keep)).Reason(), "Fallo al realizar la transaccion en la ruta x");
}

TEST_F(CloudDB, AFailedWriteReportsFalseAndAFailedReadNothing) {
    db.dbReference->SetAddress("nowhere");
    std::vector<bool> answers;
    db.SetValueAsync("n", 1, {Nobody, [&](bool written) { answers.push_back(written); }});
    // The task itself completes although the read failed; the failure shows in the log and in the
    // handler staying silent.
    EXPECT_TRUE(Await(db.ReadData<int>("n", {Nobody, [] { ADD_FAILURE(); }})));
    // A cancelled write is not logged, and the empty handler must be tolerated.
    db.OnTaskSetValueAsync(Failure{platform::Database::Cancelled}, {});
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("Set value async task encountered an error: "),
                                      StartsWith("OnTaskCompleted encountered an error: ")));
}

TEST_F(CloudDB, ASubscriberHearsOfChangesUntilItLeaves) {
    struct Watcher : Tracked {
        void Note(const Result<CloudDBManager::Snapshot>& node) { seen.push_back(node->children); }
        std::vector<std::vector<std::string>> seen;
    } watcher;
    // The first snapshot reports the node as it is, here without children; the next one follows
    // the pushed 1. The 2 is pushed after the watcher has left and must not show up.
    db.SuscribeValueChanged("list", {&watcher, &Watcher::Note});
    for (const int number : {1, 2}) {
        db.SetValueAsyncWithPush("list", number);
        Step(1.1);
        // The handler is built anew, so subscriptions have to be matched by target and method. The
        // second round removes one that is already gone, which must do no harm.
        db.UnsuscribeValueChanged("list", {&watcher, &Watcher::Note});
    }
    EXPECT_THAT(watcher.seen, ElementsAre(ElementsAre(), ElementsAre("1")));
}

TEST_F(CloudDB, NoUserIdReachesAnotherRecord) {
    const DataValue bob = {{"uid", "bob"}, {"username", "Bob"}};
    // Eve's record claims to be bob's, which would redirect later writes if the stored uid were
    // believed.
    db.SetValueAsync("users", {{"bob", bob}, {"eve", {{"uid", "bob"}, {"username", "Eve"}, {"deviceToken", "t"}}}});
    int refusals = 0;
    // Joined to a path, these would name the whole user list or a field inside bob's record.
    // Registering and deleting each refuse all three, which makes six, and they do so before any
    // frame passes.
    for (const std::string id : {"", "/", "bob/username"}) {
        users.RegisterUser(platform::CloudUser{id}, {Nobody, [&](bool done, const ZorvanUser&) { refusals += !done; }});
        users.DeleteUser(id, {Nobody, [&](bool done) { refusals += !done; }});
        users.UpdateUserLastConnecton(id, "now");
        users.LoginUser(id, {Nobody, [] { ADD_FAILURE(); }});
    }
    EXPECT_EQ(refusals, 6);

    std::vector<std::string> loggedIn;
    for (const char* id : {"eve", "nobody"}) {
        users.LoginUser(id, {Nobody, [&](const ZorvanUser* user) { loggedIn.push_back(user ? user->uid : "none"); }});
    }
    Frames(3);
    // The uid comes from the key that was asked for, not from the record, and an unknown user is
    // reported as null.
    EXPECT_THAT(loggedIn, ElementsAre("eve", "none"));
    EXPECT_EQ(*Await(db.GetNumChildren("users")), 2);
    EXPECT_EQ(Await(db.ReadDataAsync<ZorvanUser>("users/bob"))->username, "Bob");
    EXPECT_EQ(Await(db.ReadDataAsync<ZorvanUser>("users/eve"))->LastConnection().Calendar().year, 2030);
    EXPECT_FALSE(Await(users.GetUserDeviceToken("eve")));
}

// Answers each request at once with what the test has put in its two fields, so both must be set
// before signing in.
struct ScriptedSignIn : platform::SignIn {
    using Asked = Completion<platform::SignInAnswer>;

    void SignInSilently(const platform::SignInConfiguration&, Asked done) override { done(answer); }
    void SignInWithDialog(const platform::SignInConfiguration&, Asked done) override { done(answer); }
    void Exchange(const std::string&, Completion<platform::CloudUser> done) override { done(user); }
    void SignOut() override {}
    void Disconnect() override {}

    platform::SignInAnswer answer;
    Result<platform::CloudUser> user;
};

class Authentication : public TracedTest {};

TEST_F(Authentication, OnlyFailuresThatAreNewsAreWarnedOf) {
    using enum platform::SignInStatus;
    ScriptedSignIn provider;
    platform::services.signIn = &provider;
    auto& auth = SceneObject::Create("host").Add<AuthManager>();
    auth.Initialize(std::make_shared<AuthSettings>());

    int failures = 0;
    // Even a sign-in that succeeds ends as a failure when its success handler throws, so the last
    // of the six cases counts as well: six cases in two ways make 12.
    const AuthManager::AuthHandler throws(Nobody, [] { throw std::runtime_error("thrown"); });
    // Cancelling, timing out and a lost network are expected and stay silent. A bad account, a
    // refusal and a thrown exception are warned of, once for each way of signing in.
    for (const auto& [status, cloudError] : {std::pair{Canceled, ""},
                                             {Timeout, ""},
                                             {InvalidAccount, ""},
                                             {Success, "NetworkRequestFailed"},
                                             {Success, "refused"},
                                             {Success, ""}}) {
        provider.answer = {status, "why"};
        provider.user = *cloudError ? Failure{cloudError} : Result<platform::CloudUser>();
        auth.SignInWithAccount(throws, {Nobody, [&] { ++failures; }});
        auth.SignInSilently(throws, {Nobody, [&] { ++failures; }});
    }
    EXPECT_EQ(failures, 12);
    Frames(3);
    std::vector<std::string> warnings = Warnings();
    std::erase_if(warnings, [](const std::string& line) { return line.starts_with("Warning: Calling"); });
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(
                              "Warning: Got SignInFailure Error: InvalidAccount why",
                              "Warning: Got Error: InvalidAccount why", "Warning: Got CloudFailure error: refused",
                              "Warning: SignInWithCredentialAsync encountered an error: refused",
                              "Warning: Got Exception Error: thrown", "Warning: Got Error: thrown"));

    provider.answer = {Canceled};
    int admitted = 0;
    // The last case above signed the player in, so this call is admitted although the provider
    // answers Canceled. After signing out the same answer admits nobody, which leaves the count at
    // 1.
    auth.SignInWithAccount({Nobody, [&] { ++admitted; }});
    auth.SignOutFromAccount();
    auth.SignInWithAccount({Nobody, [&] { ++admitted; }});
    EXPECT_EQ(admitted, 1);
}

}  // namespace
}  // namespace zorvan
