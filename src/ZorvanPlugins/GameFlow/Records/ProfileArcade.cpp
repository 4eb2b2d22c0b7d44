/*
 * Refills arcade lives by the clock and restarts the count of watched videos when the day changes.
 * The life check compares the due time with now, grants what is owed through the currency manager,
 * moves the due time on and fires an update event. The video check compares calendar days in local
 * time.
 */
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

TimeState& NowUnlessSet(std::optional<TimeState>& state) {
    if (!state) state = TimeState::Thrice(Moment::UtcNow());
    return *state;
}

/// Grants one refill for each period that has passed since `due`, up to the cap. The refill that reaches the cap leaves
/// the due time alone. It is worked out in one step, since the remote numbers may ask for billions of refills.
void Refill(CurrencyManager& currency, TimeState& due, Duration overdue) {
    const auto& arcade = RemoteConfigManager::ArcadeSettings();
    const std::int64_t balance = currency.GetCurrency(CurrencyManager::ARCADE_COINS);
    const std::int64_t missing = arcade.MAX_ARCADE_COINS - balance, amount = arcade.ARCADE_COINS_TIME_AMOUNT;
    // Also keeps a zero amount away from the division below.
    if (missing <= 0 || amount <= 0) return;

    const std::int64_t period = Duration::FromMinutes(std::max(arcade.ARCADE_COINS_TIME, 0)).Ticks();
    // Rounded up: with 5 lives missing and 2 per refill, 3 refills reach the cap.
    const std::int64_t toFill = (missing + amount - 1) / amount;
    // The added 1 is the refill that fell due at `due` itself. With a period of 30 minutes and 70
    // overdue, 70 / 30 + 1 gives 3. A period of zero fills up at once.
    const std::int64_t refills = period > 0 ? std::min(toFill, overdue.Ticks() / period + 1) : toFill;
    currency.SetCurrency(CurrencyManager::ARCADE_COINS, balance + std::min(refills * amount, missing));
    currency.UpdateUIInstant(CurrencyManager::ARCADE_COINS);
    // In that example the third refill reaches the cap, so the due time moves by 2 periods, or 60
    // minutes.
    const std::int64_t periods = std::min(refills, toFill - 1);
    if (periods > 0) due = TimeState::Thrice(due.GMTTime + Duration::FromTicks(periods * period));
}

}  // namespace

TimeState& Profile::NextArcadeCoin() {
    return NowUnlessSet(nextArcadeCoin_);
}

TimeState& Profile::LastWatchAdDate() {
    return NowUnlessSet(lastWatchAdDate_);
}

void Profile::InitializeArcadeSettings() {
    CheckArcadeCoin();
    CheckAdCountDate();
}

void Profile::CheckArcadeCoin() {
    TimeState& due = NextArcadeCoin();
    const Duration overdue = Moment::UtcNow() - due.GMTTime;
    CurrencyManager* currency = CurrencyManager::i();
    // A negative span means that the next life is not due yet. Without a manager the due time
    // stays put, so the lives can still be granted later.
    if (overdue < Duration() || !currency) return;
    Refill(*currency, due, overdue);
    // Fired even when the balance was already full and nothing was granted.
    FireArcadeCoinsUpdateEvent();
}

void Profile::CheckAdCountDate() {
    const Moment countedDay = LastWatchAdDate().GMTTime.ToLocal().Date();
    // A clock set back to an earlier day does not reset the counter.
    if (Moment::Now().Date() > countedDay) ResetWatchAdCounter();
}

void Profile::ResetWatchAdCounter() {
    WatchAdCount = 0;
    lastWatchAdDate_.emplace();
}

void Profile::FireArcadeCoinsUpdateEvent() {
    GEvent_ArcadeCoinsUpdated{.amount = CurrencyManager::Balance(CurrencyManager::ARCADE_COINS)}.FireEvent(
        "GE: Arcade coins update");
}

}  // namespace zorvan
