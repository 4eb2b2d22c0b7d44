/*
 * Signs a player in with an account kept in a JSON file. The silent way and the dialog both end in
 * Admit, which sets the user and the token that Exchange later compares with. Signing out and
 * disconnecting both clear that token, so one handed out earlier is refused; the first keeps the
 * file and the second removes it. Answers go through the dispatcher instead of being called in
 * place.
 */
#include "Platform/Desktop/Accounts/LocalAccount.h"

#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Platform/Desktop/System/JsonFile.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"

namespace zorvan::platform {
namespace {

/// From the system, since two games with one seed must not be one player.
std::string RandomId() {
    std::random_device random;
    // Four numbers, each padded to eight hex digits, make 32 characters; 255 becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// The type comes from `done` alone, since type_identity_t takes no part in deduction; so a plain
// SignInAnswer or Failure can be passed and converted.
template <class T>
void AnswerLater(const Completion<T>& done, std::type_identity_t<Result<T>> result) {
    device.dispatcher->Post([done, result] { done(result); });
}

}  // namespace

void LocalAccount::SignInSilently(const SignInConfiguration& configuration, Completion<SignInAnswer> done) {
    device.serviceLog->Record("auth", "SignInSilently", nullptr);
    const Account account = Load();
    if (!account.signedIn) return AnswerLater(done, SignInAnswer{SignInStatus::SignInRequired, "nobody is signed in"});
    AnswerLater(done, Admit(account, configuration.requestIdToken));
}

void LocalAccount::SignInWithDialog(const SignInConfiguration& configuration, Completion<SignInAnswer> done) {
    device.serviceLog->Record("auth", "SignInWithDialog", nullptr);
    if (dialogIsOpen_) return AnswerLater(done, SignInAnswer{SignInStatus::Interrupted, "the dialog is open already"});
    // Set before the dialog is called: if it answered within the call, setting it afterwards would
    // leave it true and block later sign-ins.
    dialogIsOpen_ = true;
    dialog_(Load().details, [this, done, withToken = configuration.requestIdToken](auto details) {
        dialogIsOpen_ = false;
        AnswerLater(done, details ? Accept(std::move(*details), withToken) : SignInAnswer{SignInStatus::Canceled});
    });
}

void LocalAccount::Exchange(const std::string& idToken, Completion<CloudUser> done) {
    device.serviceLog->Record("auth", "Exchange", nullptr);
    // The test for an empty token matters, as an empty argument would otherwise match when nobody
    // has been admitted.
    if (token_.empty() || idToken != token_) return AnswerLater(done, Failure{"the identity token is not valid"});
    AnswerLater(done, user_);
}

void LocalAccount::SignOut() {
    device.serviceLog->Record("auth", "SignOut", nullptr);
    token_.clear();
    Account account = Load();
    // Writes only when the flag was set, so signing out without an account creates no file.
    if (std::exchange(account.signedIn, false) && !Save(account)) {
        device.log->Write(Severity::Warning, "Cannot note the sign-out in " + File().string());
    }
}

void LocalAccount::Disconnect() {
    device.serviceLog->Record("auth", "Disconnect", nullptr);
    token_.clear();
    if (!device.files->Remove(File())) device.log->Write(Severity::Warning, "Cannot remove " + File().string());
}

Path LocalAccount::File() {
    return device.facts.dataFolder / "account.json";
}

LocalAccount::Account LocalAccount::Load() {
    Account account;
    ReadJsonFile(File(), [&account](const Json& file) {
        account = {file.at("id"), {file.at("name"), file.at("photoUrl")}, file.at("signedIn")};
    });
    // Without an id the rest is dropped too, so a file that says signedIn but has an empty id
    // counts as no account.
    return account.id.empty() ? Account{} : account;
}

Result<> LocalAccount::Save(const Account& account) {
    return WriteJsonFile(File(), {{"id", account.id},
                                  {"name", account.details.name},
                                  {"photoUrl", account.details.photoUrl},
                                  {"signedIn", account.signedIn}});
}

SignInAnswer LocalAccount::Accept(AccountDetails details, bool withToken) {
    // An id already on file is used again, even after a sign-out; a new one is made only when
    // there is none.
    const std::string id = Load().id;
    const Account account{id.empty() ? RandomId() : id, std::move(details), true};
    // Saved before Admit, so that a failed write leaves the user and token as they were.
    const Result<> saved = Save(account);
    return saved ? Admit(account, withToken) : SignInAnswer{SignInStatus::InternalError, saved.Reason()};
}

SignInAnswer LocalAccount::Admit(const Account& account, bool withToken) {
    user_ = {.id = account.id, .displayName = account.details.name, .photoUrl = account.details.photoUrl};
    // Kept over repeated sign-ins, so tokens handed out earlier stay valid until the sign-out.
    if (token_.empty()) token_ = RandomId();
    return {.idToken = withToken ? token_ : ""};
}

}  // namespace zorvan::platform
