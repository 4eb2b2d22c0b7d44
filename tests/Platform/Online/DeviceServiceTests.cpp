#include <nlohmann/json.hpp>

#include "Engine/Core/Task.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/Accounts/LocalAccount.h"
#include "Platform/Desktop/Reminders/FileReminders.h"
#include "Platform/Device.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

using namespace platform;
using testing::ElementsAre;

class LocalAccounts : public EngineTest {
protected:
    /// Signs in on a newly started game. Empty when that fails.
    std::string IdAfter(decltype(&SignIn::SignInSilently) signIn) {
        // Replaces the previous account object, so whatever the new one remembers comes from the
        // disk. The dialog is answered at once with a fixed name.
        account.emplace([](auto&, auto answer) { answer(AccountDetails{"Ada", ""}); });
        const Task<SignInAnswer> answer;
        ((*account).*signIn)({.requestIdToken = true}, answer.Completer());
        Frames();
        return IdFor(answer.Value().idToken);
    }
    // Gives an empty id if the token is refused, so that tests can compare ids directly.
    std::string IdFor(const std::string& token) {
        const Task<CloudUser> user;
        account->Exchange(token, user.Completer());
        Frames();
        return user.Outcome() ? user.Value().id : "";
    }

    std::optional<LocalAccount> account;
};

TEST_F(LocalAccounts, TheIdIsKeptUntilTheAccountIsDisconnected) {
    EXPECT_EQ(IdAfter(&SignIn::SignInSilently), "");
    const std::string id = IdAfter(&SignIn::SignInWithDialog);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(IdFor("forged"), "");
    using std::filesystem::perms;
    EXPECT_EQ(status(DataFolder() / "account.json").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(IdAfter(&SignIn::SignInSilently), id);

    // Signing out ends the silent sign-in but keeps the id for the next dialog. Disconnecting also
    // forgets the id, so the dialog then creates a new one.
    account->SignOut();
    EXPECT_EQ(IdAfter(&SignIn::SignInSilently), "");
    EXPECT_EQ(IdAfter(&SignIn::SignInWithDialog), id);
    account->Disconnect();
    EXPECT_NE(IdAfter(&SignIn::SignInWithDialog), id);

    // The file is valid JSON, but its id is a number. It has to count as no account at all.
    WriteFile(DataFolder() / "account.json", R"({"id": 7})");
    EXPECT_EQ(IdAfter(&SignIn::SignInSilently), "");
}

class DesktopReminders : public EngineTest {
protected:
    // Lists the ids now on display and hands out a tap once, as the exchange empties it.
    struct Desktop : Notifier {
        void Show(const Reminder& reminder, const ReminderChannel&) override { shown.push_back(reminder.id); }
        void Close(int reminderId) override { std::erase(shown, reminderId); }
        std::optional<int> TakeTap() override { return std::exchange(tap, std::nullopt); }

        std::vector<int> shown;
        std::optional<int> tap;
    };

    std::unique_ptr<Desktop> handedOver = std::make_unique<Desktop>();
    // Taken before the pointer is moved into the reminders below, so the order of these three
    // members matters. The move leaves the object at its address, and the reference stays valid.
    Desktop& desktop = *handedOver;
    FileReminders reminders{std::move(handedOver)};
};

TEST_F(DesktopReminders, OneThatFallsDueInTheBackgroundIsShownAndItsTapIsReportedOnce) {
    // A tick is 100 nanoseconds, so ten million make a second, the unit of the delivery times.
    const std::int64_t now = device.clock->UnixTicks() / 10'000'000;
    reminders.RegisterChannel({.id = "channel"});
    for (const int id : {1, 2, 3}) reminders.Schedule({.id = id, .data = "payload", .deliveryTime = now + id * 100});
    reminders.Cancel(2);
    reminders.OnBackground();
    Step(1);
    EXPECT_THAT(desktop.shown, ElementsAre());
    // The reminders are due after 100, 200 and 300 seconds. At 250 the first is due, the second
    // would be but was cancelled, and the third is still to come.
    driver->JumpClock(250);
    Step(1);
    EXPECT_THAT(desktop.shown, ElementsAre(1));

    desktop.tap = 1;
    Frames();
    // A new object without a notifier finds the tap on disk, as after a start of the game. Taking
    // it removes it there, so the next object finds none.
    EXPECT_EQ(FileReminders(nullptr).TakeTapped().value().data, "payload");
    EXPECT_FALSE(FileReminders(nullptr).TakeTapped());

    reminders.OnForeground();
    reminders.DismissAll();
    // Some 350 seconds have passed and the third is due as well, but with the game in the
    // foreground nothing may appear.
    driver->JumpClock(100);
    Step(1);
    EXPECT_THAT(desktop.shown, ElementsAre());
}

}  // namespace
}  // namespace zorvan
