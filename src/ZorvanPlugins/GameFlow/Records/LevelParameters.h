#pragma once

#include <string>

#include "ZorvanPlugins/GameFlow/Records/GameMode.h"
#include "ZorvanPlugins/GameFlow/SceneNames.h"
#include "ZorvanPlugins/MemoryGame/Categories.h"

namespace zorvan {

class JsonFields;

/// Which level this is and where it is played.
struct LevelParameters_Template {
    /// Counted from 1; 0 marks a level drawn at random.
    int ID = 0;
    std::string SceneName = SceneNames::gameSceneName;
    /// The tile in a row of the level table; 0 in a session's own parameters.
    int ParentLevel = 0;
};

/// A row of the level table, and the description that a session builds for itself.
struct LevelParameters : LevelParameters_Template {
    LevelParameters() = default;
    LevelParameters(int id, std::string sceneName, int parentLevel, int numPairs = 2, Categories category = {},
                    zorvan::GameMode gameMode = {})
        : LevelParameters_Template{id, std::move(sceneName), parentLevel},
          NumPairs(numPairs),
          Category(category),
          GameMode(gameMode) {}

    /// The table's row, or the defaults under that id when there is none.
    static LevelParameters OfLevel(int level_id);

    int NumPairs = 2;
    Categories Category = Categories::ANIMALS;
    /// The app flow's mode when the level was set up. A special level is known by its scene instead.
    zorvan::GameMode GameMode = zorvan::GameMode::NORMAL;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
