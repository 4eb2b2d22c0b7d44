#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Moment.h"
#include "ZorvanPlugins/GameFlow/Records/LevelParameters.h"
#include "ZorvanPlugins/GameFlow/Saving/Data.h"
#include "ZorvanPlugins/MemoryGame/CardData.h"

namespace zorvan {

class LevelSession;

/// The level being played: new at first, then in progress, then finished. It is saved so that it can be resumed.
class LevelSession_Template : public Data<LevelSession> {
public:
    static constexpr auto FileName = "SessionFile.dat";

    /// No level has been started on this record yet.
    bool NewSession = true;
    bool RatePopUpOnThisLevel = false;
    bool FinishedSession = false;
    LevelParameters Parameters;
    bool LastLevelOnTile = false;
    bool PlayerCannotWin = false;
    Moment LevelStarted = Moment::Now();
    Moment LevelFinished = LevelStarted;

    /// Each is raised with the new value when that differs from the old.
    Event<int> OnCoinsGainedChanged, OnPowerGainedChanged, OnLevelChanged, OnTileChanged;

    int CoinsGained() const { return coinsGained_; }
    int PowerGained() const { return powerGained_; }
    /// The position on the tile, from 1.
    int Level() const { return level_; }
    int Tile() const { return tile_; }
    void SetCoinsGained(int coins) { Change(coinsGained_, coins, OnCoinsGainedChanged); }
    void SetPowerGained(int power) { Change(powerGained_, power, OnPowerGainedChanged); }
    void SetLevel(int level) { Change(level_, level, OnLevelChanged); }
    void SetTile(int tile) { Change(tile_, tile, OnTileChanged); }

    bool IsInProgress() const { return !NewSession && !FinishedSession; }
    /// It was started and has been marked finished.
    bool IsOver() const { return !NewSession && FinishedSession; }
    /// How far the level is beaten, from 0 to 1.
    float Beated() const { return PlayerCannotWin ? 0 : ResolveBeated(); }
    virtual float ResolveBeated() const = 0;
    bool PlayerWon() const;

    /// Chooses the pairs, the category and the scene of a level in the app flow's current mode.
    void SetParameters(int level_id);
    void SetParameters(const LevelParameters& parameters) { Parameters = parameters; }
    /// Level 0 plays one drawn at random.
    virtual void StartSession(int level_id, int level, int tile, bool lastLevel);
    virtual void StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel);
    void FireOnStartSession();
    /// The finish time becomes now, or the start time if the clock was turned back since.
    void StampFinishTime();

    std::string SAVE_FILE() const override { return FileName; }
    void Fields(JsonFields& field) override;

private:
    static void Change(int& field, int value, const Event<int>& changed);
    /// A level of the table at random; with no levels in it, the first, and an error.
    static int DrawLevel();
    void Begin(int level, int tile, bool lastLevel);

    int coinsGained_ = 0, powerGained_ = 0, level_ = 0, tile_ = 0;
};

/// Adds the board and the score.
class LevelSession : public LevelSession_Template {
public:
    static constexpr int ArcadePairs = 6;

    explicit LevelSession(bool saveable = true) { Saveable = saveable; }
    LevelSession(bool saveable, int level_id);
    LevelSession(bool saveable, bool newSession, bool finishedSession, LevelParameters parameters, int level, int tile,
                 int coinsGained, int powerGained, std::optional<Moment> started = {});
    LevelSession(bool saveable, bool newSession, bool finishedSession, int level_id, int level, int tile,
                 int coinsGained, int powerGained, std::optional<Moment> started = {})
        : LevelSession(saveable, newSession, finishedSession, LevelParameters::OfLevel(level_id), level, tile,
                       coinsGained, powerGained, started) {}
    /// The level and its state, without the hints, the cards, the score and the listeners.
    LevelSession Copy() const;

    int HintsTaken = 0;
    /// The pairs that are still on the board.
    std::vector<CardData> CardsData;
    int Score = 0;
    bool IsGameSceneStarted = false;
    /// The continue of this arcade run is spent. Not saved.
    bool RetryUsed = false;

    bool IsArcade() const;
    /// Whether a stored session describes a board that can be played on.
    bool CanBeResumed() const;
    /// Won once no pair is left.
    float ResolveBeated() const override { return !NewSession && CardsData.empty() ? 1 : 0; }

    void StartSession(int level_id, int level, int tile, bool lastLevel) override;
    void StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel) override;
    /// Also puts the app flow in the arcade mode and "ArcadeScore" at `score`.
    void StartArcadeSession(int level_id, int score, bool retryUsed);
    void StartArcadeSession(int level_id, int score, Categories category, bool retryUsed);
    /// Deals a full set of pairs.
    void CreateSession();
    /// Gives each pair a different picture of the category.
    void DealPictures();
    /// The same, but only when a stored picture is missing or repeated.
    void RestorePictures();

    void Fields(JsonFields& field) override;
};

}  // namespace zorvan
