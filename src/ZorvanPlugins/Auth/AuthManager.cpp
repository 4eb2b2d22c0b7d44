/*
 * Signs a player in by two steps: the provider answers with an ID token, and the cloud exchanges
 * that for a user, kept in cloudUser_. Both ways of signing in set up the shared configuration,
 * start the request and leave the rest to Conclude, which runs Admit and sees to the failure
 * callback. InitializeAuth has to come first, since it fills the configuration from the settings.
 */
#include "ZorvanPlugins/Auth/AuthManager.h"

#include "Engine/Json/JsonFields.h"
#include "Platform/Services/Services.h"

namespace zorvan {
namespace {

using platform::SignInAnswer;
using platform::SignInStatus;

// A player who changes their mind, or has no network, is no news for the crash reports.
void WarnOfProviderError(const char* opening, const SignInAnswer& answer) {
    using enum SignInStatus;
    if (answer.status != Error && answer.status != InternalError && answer.status != InvalidAccount) return;
    Trace::LogWarningFormat("{0}{1} {2}", opening, EnumName(answer.status), answer.message);
}

void WarnOfCloudError(const char* opening, const std::string& reason) {
    if (reason == platform::SignIn::NetworkRequestFailed || reason == platform::SignIn::Cancelled) return;
    Trace::LogWarning(opening + reason);
}

}  // namespace

void AuthSettings::Fields(JsonFields& field) {
    field("WebIdClient", WebIdClient);
    field("RequestEmail", RequestEmail);
    field("RequestIdToken", RequestIdToken);
    field("UseGameSignIn", UseGameSignIn);
}

void AuthManager_Template::InitializeAuth() {
    configuration = {set->WebIdClient, set->RequestEmail, set->RequestIdToken};
    isInitialized = true;
    // Comes last, so that whoever is told finds the configuration filled and the flag set.
    OnAuthInitialized();
}

void AuthManager_Template::SignInSilently(AuthHandler authCompleted, Action authFailed) {
    // Both sign-ins share one configuration, so each sets these two fields anew; otherwise a
    // silent attempt would change the dialog that follows it.
    configuration.useGameSignIn = false;
    // Asked for whatever the settings say, because Admit passes the token on to the cloud.
    configuration.requestIdToken = true;
    Trace::LogWarning("Calling SignIn Silently");
    const Task<SignInAnswer> asked;
    platform::services.signIn->SignInSilently(configuration, asked.Completer());
    Conclude(asked, {"SignInWithCredentialAsync encountered an error: ", "Got Error: ", "Got Error: "},
             std::move(authCompleted), std::move(authFailed));
}

void AuthManager_Template::SignInWithAccount(AuthHandler authCompleted, Action authFailed) {
    // With a user at hand the handler is called at once, and the provider is not asked.
    if (cloudUser_) return authCompleted(*cloudUser_);
    configuration.useGameSignIn = set->UseGameSignIn;
    configuration.requestIdToken = set->RequestIdToken;
    Trace::LogWarning("Calling sign in");
    const Task<SignInAnswer> asked;
    platform::services.signIn->SignInWithDialog(configuration, asked.Completer());
    Conclude(asked, {"Got CloudFailure error: ", "Got SignInFailure Error: ", "Got Exception Error: "},
             std::move(authCompleted), std::move(authFailed));
}

Task<platform::CloudUser> AuthManager_Template::SignInWithAccountOnCloud(const std::string& idToken) {
    const Task<platform::CloudUser> exchange;
    platform::services.signIn->Exchange(idToken, exchange.Completer());
    return exchange;
}

void AuthManager_Template::SignOutFromAccount() {
    platform::services.signIn->SignOut();
    // Forgetting the user makes the next SignInWithAccount show the dialog again.
    cloudUser_.reset();
}

void AuthManager_Template::OnDisconnect() {
    platform::services.signIn->Disconnect();
}

// Admit can end in three ways. True means that authCompleted has already run. False means that a
// step failed and Admit has dealt with the warning, so only authFailed is left to call. An
// exception, such as one from authCompleted, is logged here and then also counts as a failure.
void AuthManager_Template::Conclude(Task<SignInAnswer> asked, Warnings warnings, AuthHandler authCompleted,
                                    Action authFailed) {
    const auto reportFailure = [warnings, authFailed](const Result<bool>& admitted) {
        if (!admitted) Trace::LogWarning(warnings.other + admitted.Reason());
        if (!admitted || !*admitted) authFailed();
    };
    Admit(std::move(asked), warnings, std::move(authCompleted)).Then({this, reportFailure});
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle once it is suspended.
Task<bool> AuthManager_Template::Admit(Task<SignInAnswer> asked, Warnings warnings, AuthHandler authCompleted) {
    const SignInAnswer answer = co_await asked;
    if (answer.status != SignInStatus::Success) {
        WarnOfProviderError(warnings.provider, answer);
        co_return false;
    }
    Task<platform::CloudUser> exchange = SignInWithAccountOnCloud(answer.idToken);
    // Only the exchange is guarded, so an exception from authCompleted is not reported as a cloud
    // error.
    try {
        const platform::CloudUser user = co_await exchange;
        // Stored before the handler runs, so that CloudUser() already gives the new user there.
        cloudUser_ = user;
    } catch (const std::exception& failure) {
        WarnOfCloudError(warnings.cloud, failure.what());
        co_return false;
    }
    // Passes the task's value rather than cloudUser_, which the handler may clear by signing out.
    authCompleted(exchange.Value());
    co_return true;
}

}  // namespace zorvan
