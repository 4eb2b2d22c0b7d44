#pragma once

#include <string>

#include "Platform/Result.h"

namespace zorvan::platform {

struct SignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
};

enum class SignInStatus {
    Success,
    Canceled,
    Interrupted,
    Timeout,
    NetworkError,
    DeveloperError,
    SignInRequired,
    InvalidAccount,
    InternalError,
    Error,
};

/// What the account provider says to a sign-in.
struct SignInAnswer {
    SignInStatus status = SignInStatus::Success;
    std::string message{};
    /// Proves the account to the cloud. A secret.
    std::string idToken{};
};

/// An account as the cloud knows it.
struct CloudUser {
    std::string id, displayName, email, photoUrl;
};

/// The account provider, and the exchange of its tokens for users of the cloud. Main thread only.
class SignIn {
public:
    /// The reasons of a failed exchange that are nobody's fault.
    static constexpr auto NetworkRequestFailed = "NetworkRequestFailed";
    static constexpr auto Cancelled = "Cancelled";

    virtual ~SignIn() = default;

    /// With the account of an earlier sign-in, and no dialog.
    virtual void SignInSilently(const SignInConfiguration& configuration, Completion<SignInAnswer> done) = 0;
    virtual void SignInWithDialog(const SignInConfiguration& configuration, Completion<SignInAnswer> done) = 0;
    virtual void Exchange(const std::string& idToken, Completion<CloudUser> done) = 0;
    /// The next sign-in needs the dialog.
    virtual void SignOut() = 0;
    /// The app forgets the account.
    virtual void Disconnect() = 0;
};

}  // namespace zorvan::platform
