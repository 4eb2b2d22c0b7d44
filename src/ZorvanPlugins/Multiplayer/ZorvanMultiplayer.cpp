/*
 * Joins accounts, user records and leaderboards around the user held in the current profile.
 * Account sign-in registers the user, whereas a login reads the stored record and registers only
 * when there is none; success on either path ends by writing the user into the profile.
 * InitializeZorvanMultiplayer creates the two managers that the other methods rely on. Scores are
 * taken from the currency balance and sent to both boards.
 */
#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayer.h"

#include "ZorvanPlugins/Auth/AuthManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Leaderboards/LeaderboardManager.h"
#include "ZorvanPlugins/Users/ZorvanUsersManager.h"

namespace zorvan {
namespace {

/// Null while nobody is signed in.
ZorvanUser* SignedInUser() {
    // An empty uid means signed out. The pointer leads into the profile itself, so a change made
    // through it changes the profile.
    Profile* profile = GameFlow::CurrentProfile();
    return profile && !profile->User.uid.empty() ? &profile->User : nullptr;
}

}  // namespace

void ZorvanMultiplayer_Template::InitializeZorvanMultiplayer() {
    InitializeZorvanUsersManager();
    InitializeLeaderboardManager();
    // The managers are created before this exit, so leaderboards can be asked for while signed
    // out. A silent sign-in is tried only when the profile already names a user.
    if (!SignedInUser()) return;
    AuthManager::i()->SignInSilently({this, [this](const platform::CloudUser& user) { LoginUser(user); }});
}

void ZorvanMultiplayer_Template::InitializeZorvanUsersManager() {
    zorvanUsersManager = Object().GetOrAdd<ZorvanUsersManager>();
}

void ZorvanMultiplayer_Template::InitializeLeaderboardManager() {
    leaderboardManager = Object().GetOrAdd<LeaderboardManager>();
}

void ZorvanMultiplayer_Template::SignIn(Action onSignInCompletedCallback, Action onSignInFailedCallback) {
    // Both callbacks are captured by copy, since the account answer may come after this method has
    // returned.
    const auto registerUser = [=, this](const platform::CloudUser& user) {
        RegisterUser(user, onSignInCompletedCallback, onSignInFailedCallback);
    };
    AuthManager::i()->SignInWithAccount({this, registerUser}, onSignInFailedCallback);
}

void ZorvanMultiplayer_Template::SignOut() {
    AuthManager::i()->SignOutFromAccount();
    // A blank user has an empty uid, which is what SignedInUser takes for signed out.
    AssignUser({});
}

void ZorvanMultiplayer_Template::RegisterUser(const platform::CloudUser& user, Action completed, Action failed) {
    const auto onWritten = [=, this](bool written, const ZorvanUser& registered) {
        // A failed write goes straight to `failed`. Passing null to OnLoginCompleted would start
        // another registration. The address of `registered` is needed only during the call, as
        // AssignUser copies the user.
        written ? OnLoginCompleted(&registered, completed, failed) : failed();
    };
    zorvanUsersManager->RegisterUser(user, {this, onWritten});
}

void ZorvanMultiplayer_Template::LoginUser(const std::string& userID, Action completed, Action failed) {
    const auto onRead = [=, this](const ZorvanUser* user) { OnLoginCompleted(user, completed, failed); };
    zorvanUsersManager->LoginUser(userID, {this, onRead});
}

// A null user means that no record was found. With an account at hand one is registered, and that
// path comes back here with a user; without an account there is nothing to register.
void ZorvanMultiplayer_Template::OnLoginCompleted(const ZorvanUser* user, Action completed, Action failed) {
    if (user) {
        AssignUser(*user);
        return completed();
    }
    const auto& account = AuthManager::i()->CloudUser();
    account ? RegisterUser(*account, completed, failed) : failed();
}

void ZorvanMultiplayer_Template::AssignUser(const ZorvanUser& user) {
    // With no current profile the user is not kept, though the login still reports completion.
    if (Profile* profile = GameFlow::CurrentProfile()) profile->User = user;
}

void ZorvanMultiplayer_Template::UpdateUserData() {
    // The score is replaced by the balance, not added to it, so repeated calls do no harm.
    if (ZorvanUser* user = SignedInUser()) user->score = CurrencyManager::Balance(CurrencyManager::ARCADE_SCORE);
}

Task<bool> ZorvanMultiplayer_Template::AddScoreToDB() {
    if (!SignedInUser()) co_return false;
    // Has to come before the copy below, or the boards would get the previous score.
    UpdateUserData();
    // One copy serves both boards: the next run may have begun before the first has answered.
    const ZorvanUser player = *SignedInUser();
    try {
        // The boards are written one after the other. If the global write throws, the weekly one
        // is not started; if the weekly one throws, the result is false although the global score
        // has been sent.
        Task<> global = leaderboardManager->AddScoreToDB(player);
        co_await global;
        Task<> weekly = leaderboardManager->AddWeeklyScoreToDB(player);
        co_await weekly;
    } catch (const std::exception& failure) {
        // The failure is logged and turned into false, so a caller learns of it from the result
        // and not from an exception.
        Trace::LogErrorFormat("Error al actualizar el Score ({0})", failure.what());
        co_return false;
    }
    co_return true;
}

Task<std::vector<ZorvanUser>> ZorvanMultiplayer_Template::GetLeaders() {
    return leaderboardManager->GetLeaders();
}

Task<std::vector<ZorvanUser>> ZorvanMultiplayer_Template::GetWeeklyLeaders() {
    return leaderboardManager->GetWeeklyLeaders();
}

// Gives the manager's own list by reference: copy it if it must outlast a later change there.
const std::vector<ZorvanUser>& ZorvanMultiplayer_Template::Leaderboard() const {
    return leaderboardManager->Leaderboard;
}

const std::vector<ZorvanUser>& ZorvanMultiplayer_Template::WeeklyLeaderboard() const {
    return leaderboardManager->WeeklyLeaderboard;
}

}  // namespace zorvan
