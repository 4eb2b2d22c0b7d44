/*
 * Answers questions about levels and quests from the database that BBDDManager holds. Lookups by
 * id use the maps that the tables build when indexed, while questions about a tile walk the list
 * of level rows. Level rows are handed out as they stand, but a quest row is turned into a new
 * Quest with conditions of its own. The database is looked up afresh on each call, so these
 * functions keep no state between calls.
 */
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

#include <algorithm>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Quests/Quest.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"
#include "ZorvanPlugins/ScriptableBBDD/Tables.h"

namespace zorvan {
namespace {

const ParamTable_BBDD* LevelTable() {
    return BBDDManager::BBDD ? BBDDManager::BBDD->LevelParameters_Table.get() : nullptr;
}

const BBDDQuest* QuestRow(int id) {
    const QuestTable_BBDD* table = BBDDManager::BBDD ? BBDDManager::BBDD->Quests_Table.get() : nullptr;
    // The check comes first because at() throws for an id that the map lacks.
    return table && table->Quests.contains(id) ? table->Quests.at(id) : nullptr;
}

std::vector<std::shared_ptr<QuestCondition>> MakeConditions(const BBDDQuest& questRow, Quest& quest) {
    std::vector<std::shared_ptr<QuestCondition>> conditions;
    for (const BBDDQuestCondition& row : questRow.Conditions) {
        const auto condition = QuestProfile::AddCondition(row.Type);
        // A condition of an unknown type is logged and left out, and the quest keeps the rest.
        if (!condition) {
            Trace::LogErrorFormat("DBReader: Quest {0} has a condition of the unknown type {1}", questRow.ID, row.Type);
            continue;
        }
        // Each condition receives the quest's address and its UniqueID, so the caller must have
        // set UniqueID by now.
        condition->SET_QuestCondition(row.ID, quest.UniqueID, row.Type, &quest, row.Condition_Title_Key,
                                      row.Condition_Desc_Key, row.Parameter1, row.Parameter2);
        conditions.push_back(condition);
    }
    return conditions;
}

}  // namespace

const LevelParameters* DBReader::GetLevelParameters(int id) {
    const ParamTable_BBDD* table = LevelTable();
    return table && table->LevelParameters.contains(id) ? table->LevelParameters.at(id) : nullptr;
}

int DBReader_Template::GetMaxLevel() {
    return LevelTable() ? static_cast<int>(LevelTable()->LevelParameters.size()) : -1;
}

int DBReader_Template::GetMaxTile() {
    // This covers both a missing table (-1) and an empty one (0), since max_element on an empty
    // list would give an end iterator that must not be read.
    if (GetMaxLevel() < 1) return -1;
    const int highest =
        std::ranges::max_element(LevelTable()->LevelParameters_list, {}, &LevelParameters::ParentLevel)->ParentLevel;
    // Tiles count from 1 and each holds a level, so a table cannot have more of them than of levels, whatever a row
    // says; the map loops over them and lays them out.
    return std::clamp(highest, 0, GetMaxLevel());
}

std::vector<int> DBReader_Template::GetLevelsAtTile(int tile_ID) {
    std::vector<int> ids;
    if (!LevelTable()) return ids;
    for (const LevelParameters& row : LevelTable()->LevelParameters_list) {
        if (row.ParentLevel == tile_ID) ids.push_back(row.ID);
    }
    return ids;
}

std::optional<RelativeLevel> DBReader_Template::GetRelativeLevelAndTile(int levelID) {
    const LevelParameters* row = DBReader::GetLevelParameters(levelID);
    if (!row) return std::nullopt;
    const std::vector<int> ids = GetLevelsAtTile(row->ParentLevel);
    // The place comes from counting smaller ids, so the order of the rows does not matter. On a
    // tile with the levels 9, 4 and 7, level 7 has one smaller id and gets place 2 of 3.
    const auto earlier = std::ranges::count_if(ids, [levelID](int id) { return id < levelID; });
    return RelativeLevel{static_cast<int>(earlier) + 1, row->ParentLevel, static_cast<int>(ids.size())};
}

std::shared_ptr<Quest> DBReader_Template::GetQuestByID(int QuestID) {
    const BBDDQuest* row = QuestRow(QuestID);
    if (!row) return nullptr;
    const auto quest = std::make_shared<Quest>(row->ID, row->Type, row->Parent_Levels_Menu_ID, row->Quest_Title_Key,
                                               row->Quest_Desc_Key, row->Reward, row->QuestParent);
    // This must precede MakeConditions, which copies the id into the conditions.
    quest->UniqueID = QuestManager_Template::GenerateUniqueID(row->Type, row->ID);
    quest->_DefineQuestConditions(MakeConditions(*row, *quest));
    return quest;
}

}  // namespace zorvan
