#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/GameFlow/Records/LevelParameters.h"

namespace zorvan {

class JsonFields;

/// A table of the database. Its name tells its kind.
struct Table_BBDD {
    std::string Table_Name;

    virtual ~Table_BBDD() = default;

    /// An empty table of the kind that has this name; a plain one for an unknown name.
    static std::shared_ptr<Table_BBDD> Named(const std::string& table_Name);
    Table_BBDD& init(std::string table_Name);

    /// Builds the index of the rows, which stay as they are from then on. Of rows with the same id, the first counts.
    virtual void Initialize() {}
    virtual void Fields(JsonFields&) {}
};

/// The levels, each with the tile it lies on.
struct ParamTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "LEVELPARAMETERS";

    std::vector<zorvan::LevelParameters> LevelParameters_list;
    std::map<int, const zorvan::LevelParameters*> LevelParameters;

    void Initialize() override;
    void Fields(JsonFields& field) override;
};

struct BBDDQuestCondition {
    int ID = 0;
    std::string Type, Condition_Title_Key, Condition_Desc_Key;
    /// The first is the target.
    int Parameter1 = 0, Parameter2 = 0;

    void Fields(JsonFields& field);
};

struct BBDDQuest {
    int ID = 0;
    std::string Type;
    /// The tile after which a quest of the map stands.
    int Parent_Levels_Menu_ID = 0;
    std::string Quest_Title_Key, Quest_Desc_Key;
    /// In coins.
    int Reward = 0;
    /// The id of the quest that it follows.
    int QuestParent = 0;
    std::vector<BBDDQuestCondition> Conditions;

    void Fields(JsonFields& field);
};

struct QuestTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "QUEST";

    std::vector<BBDDQuest> Quests_list;
    std::map<int, const BBDDQuest*> Quests;

    void Initialize() override;
    void Fields(JsonFields& field) override;
};

}  // namespace zorvan
