#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Platform/Services/SignIn.h"
#include "ZorvanPlugins/CloudServices/CloudClient.h"

namespace zorvan {

class AuthManager;
class JsonFields;

struct AuthSettings {
    std::string WebIdClient = "Put the web client id here";
    bool RequestEmail = true;
    bool RequestIdToken = true;
    /// Counts only for the sign-in with a dialog.
    bool UseGameSignIn = false;

    void Fields(JsonFields& field);
};

/// Signs the player in with the account provider, and exchanges its token for a user of the cloud.
class AuthManager_Template : public CloudClient<AuthManager, AuthSettings> {
public:
    using AuthHandler = Callback<const platform::CloudUser&>;

    static constexpr auto prefsPathFromResources = "AuthSettings";
    static inline Action OnAuthInitialized;

    platform::SignInConfiguration configuration;

    void InitializeAuth();
    /// Whoever signed in last in this run, until they sign out.
    const std::optional<platform::CloudUser>& CloudUser() const { return cloudUser_; }

    /// Each ends in one of its callbacks; an `authCompleted` that throws counts as a failure.
    void SignInSilently(AuthHandler authCompleted = {}, Action authFailed = {});
    /// Shows the provider's dialog, unless somebody is signed in.
    void SignInWithAccount(AuthHandler authCompleted = {}, Action authFailed = {});
    Task<platform::CloudUser> SignInWithAccountOnCloud(const std::string& idToken);

    void SignOutFromAccount();
    /// Cuts the app off from the player's account.
    void OnDisconnect();

private:
    /// How the warnings of one kind of sign-in begin.
    struct Warnings {
        const char *cloud, *provider, *other;
    };

    void SetUp() override { InitializeAuth(); }
    void Conclude(Task<platform::SignInAnswer> asked, Warnings warnings, AuthHandler authCompleted, Action authFailed);
    Task<bool> Admit(Task<platform::SignInAnswer> asked, Warnings warnings, AuthHandler authCompleted);

    std::optional<platform::CloudUser> cloudUser_;
};

class AuthManager : public AuthManager_Template {};

}  // namespace zorvan
