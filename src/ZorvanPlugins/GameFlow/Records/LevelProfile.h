#pragma once

#include "Engine/Core/Moment.h"
#include "ZorvanPlugins/GameFlow/Records/LevelParameters.h"

namespace zorvan {

class LevelSession;

/// The outcome of one played level.
struct LevelProfile_Template {
    /// How far it was beaten, from 0 to 1.
    float Beated = 0;
    Moment LevelStarted = Moment::Now();
    Moment LevelFinished = LevelStarted;
    /// It was started and left unfinished.
    bool LevelAborted = false;
    LevelParameters Parameters;
    /// The position on the tile, from 1.
    int Level = 0;
    int Tile = 0;

    bool IsWon(float threshold) const { return Beated >= threshold && !LevelAborted; }

    void Fields(JsonFields& field);
};

/// One entry of the player's level history.
struct LevelProfile : LevelProfile_Template {
    LevelProfile() = default;
    explicit LevelProfile(const LevelSession& session);
    LevelProfile(float beated, LevelParameters parameters, int level, int tile)
        : LevelProfile_Template{.Beated = beated, .Parameters = std::move(parameters), .Level = level, .Tile = tile} {}

    /// A win, just now, of a level as the table describes it.
    static LevelProfile Won(int level_id);
};

}  // namespace zorvan
