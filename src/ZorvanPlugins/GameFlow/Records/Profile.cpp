/*
 * Holds the parts of the player's profile that deal with copying, rewards and the saved file.
 * Rewards for sharing and for finished sessions go through one helper that hands them to the
 * currency manager. The field list extends the one of the base class and, after a read, brings
 * counters back into range.
 */
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"

namespace zorvan {
namespace {

/// Counts up, with coins flying from `from` when it is given.
void Credit(const std::string& currency, int amount, std::optional<Vec2> from) {
    // Without a manager the amount is dropped and not kept for later.
    if (CurrencyManager* manager = CurrencyManager::i()) {
        manager->AddCurrency_UpdateUIAnimate(currency, amount,
                                             {.AnimateParticles = from.has_value(), .Particles_StartPoint = from});
    }
}

}  // namespace

Profile::Profile(std::string profileName, PlayerConfig settings, std::vector<LevelProfile> levels, int version)
    : Profile(version) {
    ProfileName = std::move(profileName);
    Settings = settings;
    LevelHistory = std::move(levels);
}

Profile Profile::Copy() const {
    // Fields are carried over one by one, so a new field stays at its default in copies until it
    // is added here.
    Profile copy(ProfileName, Settings.Copy(), LevelHistory, VersionCode);
    copy.NewProfile = NewProfile;
    copy.Saveable = Saveable;
    copy.FirstSave = FirstSave;
    copy.Currency = Currency;
    copy.RatePopUpSeen = RatePopUpSeen;
    return copy;
}

TimeState& Profile::LastGivenGiftTime() {
    // Only a missing time is filled in, so later calls return the same stored value.
    if (!lastGivenGiftTime_) lastGivenGiftTime_ = TimeState::Thrice(Moment::Now() - Duration::FromDays(2));
    return *lastGivenGiftTime_;
}

void Profile::Shared(bool DoAnimate, Vec2 ClickPosition) {
    // The flag is set before the reward is paid, so a second call finds it true and pays nothing.
    if (!std::exchange(FirstTimeShare, true)) FirstTimeShareReward(DoAnimate, ClickPosition);
}

void Profile::FirstTimeShareReward(bool DoAnimate, Vec2 ClickPosition) {
    // Without animation the position is withheld, which `Credit` takes as a request for no
    // particles.
    Credit(CurrencyManager::MONEY, FirstShareCoins, DoAnimate ? std::optional(ClickPosition) : std::nullopt);
}

void Profile::MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position) {
    // The gains are read from the session after this event has been fired, so moving the credits
    // above it would miss changes that a handler makes to them.
    GEvent_MergeSessionResults{.levelSession = &session, .profile = this}.FireEvent("GE: Merging SessionResults");
    Credit(CurrencyManager::MONEY, session.CoinsGained(), WinButton_Reference_Position);
    Credit(CurrencyManager::POWER, session.PowerGained(), std::nullopt);
    Trace::Log("GF: Sesión Mergeada con Exito...");
}

void Profile::EndGameHappened() {
    Trace::Log("El jugador se ha pasado el juego!");
}

void Profile::Fields(JsonFields& field) {
    Profile_Template::Fields(field);
    // The optional times are passed as they are. Going through their accessors would create a time
    // that was never used, merely by saving.
    field("nextArcadeCoin", nextArcadeCoin_);
    field("lastWatchAdDate", lastWatchAdDate_);
    field("watchAdCount", WatchAdCount);
    field("_dailyGiftOnlineTime", DailyGiftOnlineTime);
    field("_LastGivenGiftTime", lastGivenGiftTime_);
    field("_NextGiftIndex", NextGiftIndex);
    field("_currentLevel", CurrentRank);
    field("_currentExp", currentExp_);
    field("User", User);
    field("Stadistics", Stadistics);
    field("MovesGameTutorial", MovesGameTutorial);
    field("TimeGameTutorial", TimeGameTutorial);
    field("HintTutorial", HintTutorial);
    field("ScheduledNotificationIDs", ScheduledNotificationIDs);
    field("NotificationScheduledTime", NotificationScheduledTime);
    field("QuestLightActive", QuestLightActive);
    field("Quests", Quests);
    field("_firstTimeShare", FirstTimeShare);
    if (!field.IsReading()) return;
    // A damaged file may hold negative counts or a rank below 1: experience of -5 becomes 0 and
    // rank 0 becomes 1. No ranks are bought here, since `SetCurrentExp` is not called.
    for (int* count : {&WatchAdCount, &NextGiftIndex, &currentExp_}) *count = std::max(*count, 0);
    CurrentRank = std::max(CurrentRank, 1);
}

}  // namespace zorvan
