#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "ZorvanPlugins/CurrencySystem/CurrencySettings.h"
#include "ZorvanPlugins/GameFlow/Records/LevelProfile.h"
#include "ZorvanPlugins/GameFlow/Records/PlayerConfig.h"
#include "ZorvanPlugins/GameFlow/Saving/Data.h"

namespace zorvan {

class Profile;
struct GameBehaviour;

enum class GDPRAnswerEnum { NoAnswer, AnswerYes, AnswerNo };

/// The counters of the analytics layer, by event key.
using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

/// What every game remembers about its player, and the questions of progress that the level history answers.
/// A `threshold` is the fraction of a level that counts as a win.
class Profile_Template : public Data<Profile> {
public:
    static constexpr auto FileName = "ProfileFile.dat";
    /// What the next-level query answers for "no level: leave for that scene".
    static constexpr int ToMenu = -2, ToMap = -3;

    /// The profile was made new by force or stepped up to a new version.
    bool UpdateBD = false;
    int VersionCode = 0;
    /// It has not been seen in the menu yet.
    bool NewProfile = true;
    std::string ProfileName = "DefualtProfile";
    PlayerConfig Settings;
    /// In the order the levels were stored.
    std::vector<LevelProfile> LevelHistory;
    bool CookiesSeen = false;
    SerializedCurrencyDictionary Currency;
    GDPRAnswerEnum GDPRAnswer = GDPRAnswerEnum::NoAnswer;
    bool RatePopUpSeen = false;
    /// The tile whose unlocking the map has yet to show, or -1.
    int UnlockTileAnimation = -1;
    std::vector<std::string> TutorialsCompleted;
    SerializedAmountOfAnalyticDictionary AnalyticsCount;

    /// These four look only at wins in the app flow's current mode.
    std::vector<const LevelProfile*> GetHistory_LevelsAboveBeated(float threshold) const;
    const LevelProfile* GetHistory_MostRecentBeated(float threshold) const;
    const LevelProfile* GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const;
    std::optional<int> GetHistory_GreaterLevelEverBeated(float threshold) const;
    /// Wins in any mode, replays included.
    int GetHistory_DistinctLevelsCompleted(float threshold) const;
    bool GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const;
    bool GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const;
    /// The ids of the won levels and of the one after them, ascending.
    std::vector<int> GetLevelsAvalaible() const;
    std::vector<int> GetAllLevelsInLevelParameters() const;
    /// The last level has been won in the current mode.
    bool GameBeated() const;

    /// The level to play next, or nothing after the last one. `StraightNext` goes on from the latest win.
    std::optional<int> PeekNextLevel(bool StraightNext) const;
    /// The same, but after the last level it ends the game and answers 0 (a random level), 1, `ToMenu` or `ToMap`.
    int GetNextLevel_ID(bool StraightNext);
    int GetNextLevel_AfterLastLevel(bool isStraightNext);
    int GetNextLevel_Endgame() const;
    void EndGame();
    virtual void EndGameHappened() = 0;

    bool IsTutorialCompleted(std::string_view alias) const;
    /// False when it already was.
    bool CompleteTutorial(std::string alias);

    /// Takes in what a session gained. Its coins fly from the position, when there is one.
    virtual void MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position) = 0;

    std::string SAVE_FILE() const override { return FileName; }
    void Fields(JsonFields& field) override;

protected:
    bool KeepsUnreadableFiles() const override { return true; }

private:
    /// Part of the file's format; `GameBeated` is worked out instead.
    bool storedGameBeated_ = false;
};

}  // namespace zorvan
