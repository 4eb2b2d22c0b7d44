/*
 * Reads, writes and deletes user records in the cloud database, under a path built from the user
 * id. Each public call that takes an id has PathOf check it before the database is reached. The
 * RegisterUser overloads and UpdateUserData all end in RegisterUserWithoutTransaction, which
 * writes the record that GetNewUserData makes. Results arrive later through callbacks, or through
 * a task for the device token.
 */
#include "ZorvanPlugins/Users/ZorvanUsersManager.h"

#include <nlohmann/json.hpp>

#include "ZorvanPlugins/CloudDB/CloudDBManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void ZorvanUsersManager::LoginUser(const std::string& userID, UserHandler callbackLoginCompleted) {
    // This has to come before the profile is compared: with nobody signed in the profile's uid is
    // empty, and an empty id would match it.
    if (!PathOf(userID)) return;
    if (Profile* profile = GameFlow::CurrentProfile(); profile && profile->User.uid == userID) {
        // Changes the profile's own user in place. The callback below does not wait for the write,
        // whose result is not reported.
        UpdatePlayerConnection(&profile->User);
        return callbackLoginCompleted(&profile->User);
    }
    const auto logIn = [this, callbackLoginCompleted](const ZorvanUser* record) {
        if (!record) return callbackLoginCompleted(nullptr);
        // The record arrives as const, so the new time goes into a copy. The callback gets a
        // pointer to that local, good only during the call.
        ZorvanUser user = *record;
        UpdatePlayerConnection(&user);
        callbackLoginCompleted(&user);
    };
    GetUser(userID, {this, logIn});
}

void ZorvanUsersManager::GetUser(const std::string& userID, UserHandler callback) {
    const auto path = PathOf(userID);
    if (!path) return;
    const auto deliver = [userID, callback](std::optional<ZorvanUser> record) {
        // Anybody can have written the record, and the id in it decides where it is written back.
        if (record) record->uid = userID;
        // The pointer is to this lambda's own record, so a callback that needs the user later must
        // copy it.
        callback(record ? &*record : nullptr);
    };
    CloudDBManager::i()->ReadData<ZorvanUser>(*path, {this, deliver});
}

void ZorvanUsersManager::UpdatePlayerConnection(ZorvanUser* user) {
    if (!user) return;
    user->SetLastConnection(Moment::UtcNow());
    UpdateUserData(*user);
}

void ZorvanUsersManager::RegisterUser(const platform::CloudUser& user, RegistrationHandler callbackCompleted) {
    RegisterUser(ZorvanUser::ForAccount({user.id, user.displayName, user.email, user.photoUrl}), callbackCompleted);
}

void ZorvanUsersManager::RegisterUser(const ZorvanUser& user, RegistrationHandler callbackCompleted) {
    RegisterUserWithoutTransaction(user, std::move(callbackCompleted));
}

void ZorvanUsersManager::RegisterUser(const std::string& username, const std::string& email,
                                      RegistrationHandler callbackCompleted) {
    RegisterUser(ZorvanUser(username, email), std::move(callbackCompleted));
}

void ZorvanUsersManager::RegisterUserWithoutTransaction(const ZorvanUser& data, RegistrationHandler callbackCompleted) {
    const auto path = PathOf(data.uid);
    if (!path) return callbackCompleted(false, data);
    // Holds its own copy of the user, since the caller's reference may be gone when the write
    // completes.
    const auto report = [data, callbackCompleted](bool written) { callbackCompleted(written, data); };
    CloudDBManager::i()->SetValueAsync(*path, GetNewUserData(data), {this, report});
}

platform::DataValue ZorvanUsersManager::GetNewUserData(const ZorvanUser& user) {
    return {{"uid", user.uid},
            {"username", user.username},
            {"photoURL", user.photoURL},
            {"lastConnection", Moment::UtcNow().ToFileTime()}};
}

void ZorvanUsersManager::UpdateUserLastConnecton(const std::string& userID, const std::string& lastConnection) {
    if (const auto path = PathOf(userID)) CloudDBManager::i()->SetValueAsync(*path + LASTCONNECTION, lastConnection);
}

Task<std::string> ZorvanUsersManager::GetUserDeviceToken(const std::string& userID) {
    const auto path = PathOf(userID);
    // An already failed task, so a caller that waits on it still gets an outcome.
    if (!path) return Task<std::string>::Finished(Failure{"The user id is not valid"});
    return CloudDBManager::i()->ReadDataRaw<std::string>(*path + DEVICE_TOKEN);
}

void ZorvanUsersManager::DeleteUser(const std::string& userID, Callback<bool> callback) {
    const auto path = PathOf(userID);
    if (!path) return callback(false);
    CloudDBManager::i()->RemoveValueAsync(*path, std::move(callback));
}

std::optional<std::string> ZorvanUsersManager::PathOf(const std::string& userID) {
    // "abc" gives "users/abc". An empty id would give "users/", the parent of the records, and
    // "a/b" a node inside the record of "a"; DeleteUser would then remove the wrong data.
    if (!userID.empty() && userID.find('/') == userID.npos) return USERS_PATH + userID;
    Trace::LogError("Users: the user id \"" + userID + "\" is not valid");
    return std::nullopt;
}

}  // namespace zorvan
