/*
 * Creates tables by name, maps their JSON fields and indexes level and quest rows by id. A table
 * is first made empty by Named, then filled by Fields, and only then indexed by Initialize,
 * because the index points into the filled list.
 */
#include "ZorvanPlugins/ScriptableBBDD/Tables.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/ScriptableBBDD/WordTables.h"

namespace zorvan {
namespace {

template <class Row>
std::map<int, const Row*> IndexById(const std::vector<Row>& rows) {
    std::map<int, const Row*> index;
    // The map holds addresses of the vector's elements, so adding rows later could move them and
    // leave the pointers dangling. emplace does not overwrite an id that is already there.
    for (const Row& row : rows) index.emplace(row.ID, &row);
    return index;
}

/// "%L%" at the end of a kind's name stands for any language.
template <class Table>
bool IsNameOf(std::string_view name) {
    // For "LEVELWORDS_%L%" the mark is found at 11, so only the first 11 characters are compared
    // and "LEVELWORDS_EN" matches. Without the mark find gives npos, substr keeps the whole text,
    // and the name must match exactly.
    const std::size_t language = Table::TableName.find("%L%");
    return name.substr(0, language) == Table::TableName.substr(0, language);
}

}  // namespace

std::shared_ptr<Table_BBDD> Table_BBDD::Named(const std::string& table_Name) {
    // This plain table remains if no kind matches. It keeps its name, but its Fields reads no
    // rows.
    auto table = std::make_shared<Table_BBDD>();
    if (IsNameOf<ParamTable_BBDD>(table_Name)) table = std::make_shared<ParamTable_BBDD>();
    if (IsNameOf<QuestTable_BBDD>(table_Name)) table = std::make_shared<QuestTable_BBDD>();
    if (IsNameOf<LevelWordsTable_BBDD>(table_Name)) table = std::make_shared<LevelWordsTable_BBDD>();
    if (IsNameOf<DicTable_BBDD>(table_Name)) table = std::make_shared<DicTable_BBDD>();
    table->init(table_Name);
    return table;
}

Table_BBDD& Table_BBDD::init(std::string table_Name) {
    Table_Name = std::move(table_Name);
    return *this;
}

void ParamTable_BBDD::Initialize() {
    // The whole map is replaced, so indexing again leaves no pointers from an earlier run.
    LevelParameters = IndexById(LevelParameters_list);
}

void ParamTable_BBDD::Fields(JsonFields& field) {
    field("LevelParameters_list", LevelParameters_list);
}

void BBDDQuestCondition::Fields(JsonFields& field) {
    field("ID", ID);
    field("Type", Type);
    field("Condition_Title_Key", Condition_Title_Key);
    field("Condition_Desc_Key", Condition_Desc_Key);
    field("Parameter1", Parameter1);
    field("Parameter2", Parameter2);
}

void BBDDQuest::Fields(JsonFields& field) {
    field("ID", ID);
    field("Type", Type);
    field("Parent_Levels_Menu_ID", Parent_Levels_Menu_ID);
    field("Quest_Title_Key", Quest_Title_Key);
    field("Quest_Desc_Key", Quest_Desc_Key);
    field("Reward", Reward);
    field("QuestParent", QuestParent);
    field("Conditions", Conditions);
}

void QuestTable_BBDD::Initialize() {
    Quests = IndexById(Quests_list);
}

void QuestTable_BBDD::Fields(JsonFields& field) {
    field("Quests_list", Quests_list);
}

}  // namespace zorvan
