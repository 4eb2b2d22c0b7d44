#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"

namespace zorvan {

class Quest;
class SceneObject;
struct LevelParameters;

/// Where a level lies on the map.
struct RelativeLevel {
    /// Its place on its tile, from 1.
    int level = 0;
    int tile = 0;
    int levelsOnTile = 0;

    bool operator==(const RelativeLevel&) const = default;
};

/// Questions to the level and quest tables. Without a table the answer is -1, nothing or an empty list.
class DBReader_Template {
public:
    using QuestList = std::vector<std::shared_ptr<Quest>>;

    /// There is nothing to open, so it calls back at once.
    static void Initialize(SceneObject& /*go*/, Action callback) { callback(); }

    /// The number of levels, which need not be the greatest id.
    static int GetMaxLevel();
    static int GetMaxTile();
    /// Level ids, in the table's order.
    static std::vector<int> GetLevelsAtTile(int tile_ID);
    static std::optional<RelativeLevel> GetRelativeLevelAndTile(int levelID);

    /// A new quest made from its row. Its conditions join the lists of the current profile.
    static std::shared_ptr<Quest> GetQuestByID(int QuestID);

    /// The table does not chain quests or place them on the map, so these find none.
    static std::shared_ptr<Quest> GetNextLevelsQuest(int /*previousTile*/) { return {}; }
    static QuestList GetAllLevelsQuest() { return {}; }
    static QuestList GetAllStartingNonLevelsMenuQuestList(const std::string& /*LevelsQuest*/) { return {}; }
    static QuestList GetNextNonLevelsMenuQuestList(const Quest&, const std::string& /*LevelsQuest*/) { return {}; }
    static QuestList GetQuestBetween(int /*min*/, int /*max*/) { return {}; }

    std::string languagePSufix;
};

/// This game's questions.
class DBReader : public DBReader_Template {
public:
    static constexpr std::string_view DB_FILENAME = "bbdd.db";

    /// The row with that id, or null. It lives for the rest of the run.
    static const LevelParameters* GetLevelParameters(int id);
    static int GetNumberOfLevelParameters() { return GetMaxLevel(); }
};

}  // namespace zorvan
