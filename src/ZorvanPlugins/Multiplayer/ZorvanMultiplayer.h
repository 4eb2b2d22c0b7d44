#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Platform/Services/SignIn.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {

class LeaderboardManager;
class ZorvanMultiplayer;
class ZorvanUsersManager;

/// The player's online identity. It ties the sign-in, the user records and the leaderboards together, and keeps the
/// result in the profile's user. There is no instance when the cloud services could not start.
class ZorvanMultiplayer_Template : public Singleton<ZorvanMultiplayer> {
public:
    Handle<ZorvanUsersManager> zorvanUsersManager;
    Handle<LeaderboardManager> leaderboardManager;

    void Initialize() { InitializeZorvanMultiplayer(); }
    /// Makes the managers, and logs a returning player in without a dialog.
    virtual void InitializeZorvanMultiplayer();
    void InitializeZorvanUsersManager();
    void InitializeLeaderboardManager();

    /// Asks for an account, and registers it.
    void SignIn(Action onSignInCompletedCallback = {}, Action onSignInFailedCallback = {});
    void SignOut();
    void RegisterUser(const platform::CloudUser& user, Action completed, Action failed);
    void LoginUser(const platform::CloudUser& user) { LoginUser(user.id, {}, {}); }
    void LoginUser(const std::string& userID, Action completed, Action failed);
    /// Without a record, the account that is signed in gets one.
    void OnLoginCompleted(const ZorvanUser* user, Action completed, Action failed);
    void AssignUser(const ZorvanUser& user);

    /// Gives a signed-in player's user the arcade score.
    void UpdateUserData();
    /// Submits the arcade score to the global board and then to the weekly one. True when both took it.
    Task<bool> AddScoreToDB();
    Task<std::vector<ZorvanUser>> GetLeaders();
    Task<std::vector<ZorvanUser>> GetWeeklyLeaders();
    /// The boards as they were last read or written.
    const std::vector<ZorvanUser>& Leaderboard() const;
    const std::vector<ZorvanUser>& WeeklyLeaderboard() const;
};

class ZorvanMultiplayer : public ZorvanMultiplayer_Template {};

}  // namespace zorvan
