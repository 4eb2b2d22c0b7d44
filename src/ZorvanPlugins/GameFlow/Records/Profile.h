#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ZorvanPlugins/GameFlow/Records/Profile_Template.h"
#include "ZorvanPlugins/GameFlow/Records/Stadistics.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"
#include "ZorvanPlugins/TimeSystem/TimeState.h"
#include "ZorvanPlugins/Users/ZorvanUser.h"

namespace zorvan {

/// Everything the game remembers about the player between runs. The app flow owns it, and each module changes its own
/// fields.
class Profile : public Profile_Template {
public:
    /// The coins that the first share pays.
    static constexpr int FirstShareCoins = 0;

    explicit Profile(int version = 0) { VersionCode = version; }
    Profile(std::string profileName, PlayerConfig settings, std::vector<LevelProfile> levels, int version);
    /// The name, settings, history and balances. All else is as in a new profile.
    Profile Copy() const;

    /// Rewarded videos watched for arcade lives today.
    int WatchAdCount = 0;
    bool DailyGiftOnlineTime = false;
    int NextGiftIndex = 0;
    /// The player's level of experience, from 1.
    int CurrentRank = 1;
    /// Its `uid` is empty while nobody is signed in.
    ZorvanUser User;
    zorvan::Stadistics Stadistics;
    /// Each is still to be shown.
    bool MovesGameTutorial = true, TimeGameTutorial = true, HintTutorial = true;
    std::vector<int> ScheduledNotificationIDs;
    std::int64_t NotificationScheduledTime = 0;
    /// A quest was completed that the player has not looked at.
    bool QuestLightActive = false;
    QuestProfile Quests;
    /// The first share has been made.
    bool FirstTimeShare = false;

    /// Each can be assigned to, and is made on first use: as now, now, and two days ago.
    TimeState& NextArcadeCoin();
    TimeState& LastWatchAdDate();
    TimeState& LastGivenGiftTime();

    /// Catches up on the arcade lives and the day of the video counter.
    void InitializeArcadeSettings();
    /// Grants the lives that have fallen due.
    void CheckArcadeCoin();
    /// Resets the video counter on a new day.
    void CheckAdCountDate();
    void ResetWatchAdCounter();
    void FireArcadeCoinsUpdateEvent();

    /// The experience within the current rank. Setting it buys as many ranks as it pays for.
    int CurrentExp() const { return currentExp_; }
    void SetCurrentExp(int exp);
    int GetExpToNextLevel() const { return GetExpToNextLevel(CurrentRank); }
    static int GetExpToNextLevel(int level);
    void Cheat_SetRankAndExp(int exp, int rank);

    /// Pays for the first share only.
    void Shared(bool DoAnimate, Vec2 ClickPosition);
    void FirstTimeShareReward(bool DoAnimate, Vec2 ClickPosition);

    void MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position) override;
    void EndGameHappened() override;

    void Fields(JsonFields& field) override;

private:
    std::optional<TimeState> nextArcadeCoin_, lastWatchAdDate_, lastGivenGiftTime_;
    int currentExp_ = 0;
};

}  // namespace zorvan
