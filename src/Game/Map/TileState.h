#pragma once

#include <map>
#include <vector>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

enum class TileStateEnum { Locked, Unlocked, Beated };
enum class LevelStateEnum { Locked, Unlocked, Beated };

/// How far the player is with a level.
struct LevelState_Template {
    explicit LevelState_Template(int id = 0, float beated = 0) : Level_ID(id), Beated(beated) {}
    LevelState_Template(int id, LevelStateEnum state, float beated) : Level_ID(id), Beated(beated), State(state) {}

    int Level_ID;
    /// The best result, from 0 to 1.
    float Beated;
    LevelStateEnum State = LevelStateEnum::Locked;
};

struct LevelState : LevelState_Template {
    using LevelState_Template::LevelState_Template;
};

/// By level id, in the order of the level table.
using LevelStates = SerializableDictionary<int, LevelState>;

/// How far the player is with a tile, which is a run of levels.
struct TileState_Template {
    explicit TileState_Template(int id = 0, TileStateEnum state = TileStateEnum::Locked) : Tile_ID(id), State(state) {}

    int Tile_ID;
    TileStateEnum State;
    LevelStates LevelsState_Dictionary;

    std::vector<int> CompletedLevels() const {
        std::vector<int> ids;
        for (const auto& [id, level] : LevelsState_Dictionary) {
            if (level.State == LevelStateEnum::Beated) ids.push_back(level.Level_ID);
        }
        return ids;
    }
    /// True for a tile without levels, too.
    bool AllLevelsCompleted() const { return std::ssize(CompletedLevels()) == LevelsState_Dictionary.Count(); }
};

struct TileState : TileState_Template {
    using TileState_Template::TileState_Template;
};

/// By tile number, from 1.
using TileStates = std::map<int, TileState>;

}  // namespace zorvan
