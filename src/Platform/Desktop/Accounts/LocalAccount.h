#pragma once

#include <optional>

#include "Platform/FileSystem.h"
#include "Platform/Services/SignIn.h"

namespace zorvan::platform {

/// What a player says of themselves.
struct AccountDetails {
    std::string name, photoUrl;
};

/// An account that lives on this machine alone: a random id and what the player typed, in a file that only they can
/// read. Signing out keeps the id, so that the player's scores stay theirs.
class LocalAccount : public SignIn {
public:
    /// Gets nothing when the player closed the dialog.
    using Answer = std::function<void(std::optional<AccountDetails>)>;
    /// Shows a dialog that starts from the given details, and answers once.
    using Dialog = std::function<void(const AccountDetails&, Answer)>;

    explicit LocalAccount(Dialog dialog) : dialog_(std::move(dialog)) {}

    void SignInSilently(const SignInConfiguration& configuration, Completion<SignInAnswer> done) override;
    void SignInWithDialog(const SignInConfiguration& configuration, Completion<SignInAnswer> done) override;
    void Exchange(const std::string& idToken, Completion<CloudUser> done) override;
    void SignOut() override;
    void Disconnect() override;

private:
    struct Account {
        /// Empty when there is no account.
        std::string id;
        AccountDetails details;
        bool signedIn = false;
    };

    static Path File();
    static Account Load();
    static Result<> Save(const Account& account);

    SignInAnswer Accept(AccountDetails details, bool withToken);
    SignInAnswer Admit(const Account& account, bool withToken);

    Dialog dialog_;
    bool dialogIsOpen_ = false;
    /// The token of this run, and whom it stands for.
    std::string token_;
    CloudUser user_;
};

}  // namespace zorvan::platform
