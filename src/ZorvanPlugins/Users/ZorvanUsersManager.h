#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Platform/Services/Database.h"
#include "Platform/Services/SignIn.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {

/// The players' records in the database, each written whole. An id that is empty or holds a "/" would name other nodes
/// than one record: it is refused, like an operation that failed.
class ZorvanUsersManager : public Component {
public:
    /// Gets null when there is no such record, and is not called when the read fails.
    using UserHandler = Callback<const ZorvanUser*>;
    /// Gets whether the record was written, and the user.
    using RegistrationHandler = Callback<bool, const ZorvanUser&>;

    static constexpr auto USERS_PATH = "users/";
    static constexpr auto LASTCONNECTION = "/lastConnection";
    static constexpr auto DEVICE_TOKEN = "/deviceToken";

    /// Refreshes the user's last connection. The profile's own user is not read first.
    void LoginUser(const std::string& userID, UserHandler callbackLoginCompleted = {});
    void GetUser(const std::string& userID, UserHandler callback);
    void UpdatePlayerConnection(ZorvanUser* user);

    void RegisterUser(const platform::CloudUser& user, RegistrationHandler callbackCompleted);
    void RegisterUser(const ZorvanUser& user, RegistrationHandler callbackCompleted);
    /// Such a user has no id yet, and is refused.
    void RegisterUser(const std::string& username, const std::string& email, RegistrationHandler callbackCompleted);
    void RegisterUserWithoutTransaction(const ZorvanUser& data, RegistrationHandler callbackCompleted);

    void UpdateUserData(const ZorvanUser& user) { RegisterUserWithoutTransaction(user, {}); }
    /// The record to write, with the present moment as its last connection.
    static platform::DataValue GetNewUserData(const ZorvanUser& user);
    void UpdateUserLastConnecton(const std::string& userID, const std::string& lastConnection);
    Task<std::string> GetUserDeviceToken(const std::string& userID);

    void DeleteUser(const std::string& userID, Callback<bool> callback = {});
    void DeleteUser(const ZorvanUser& user, Callback<bool> callback = {}) { DeleteUser(user.uid, std::move(callback)); }

private:
    /// Nothing, after an error line, for an id that is refused.
    static std::optional<std::string> PathOf(const std::string& userID);
};

}  // namespace zorvan
