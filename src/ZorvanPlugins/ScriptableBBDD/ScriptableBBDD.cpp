/*
 * Reads the list of tables from JSON, finds the level and quest tables in it and puts the database
 * into use. Each entry reads its table's name first, as the name decides which kind of table takes
 * the remaining fields.
 */
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/ScriptableBBDD/Tables.h"

namespace zorvan {
namespace {

template <class Table>
void IndexInto(std::shared_ptr<const Table>& slot, const std::shared_ptr<Table_BBDD>& table) {
    const auto match = std::dynamic_pointer_cast<Table>(table);
    if (!match) return;
    // The index is built while the table can still be changed, as the slot only gives const
    // access.
    match->Initialize();
    slot = match;
}

}  // namespace

void ScriptableBBDD::Entry::Fields(JsonFields& field) {
    std::string name = table ? table->Table_Name : "";
    field("Table_Name", name);
    if (!table) table = Table_BBDD::Named(name);
    table->Fields(field);
}

void ScriptableBBDD::Initialize() {
    for (const Entry& entry : Tables) {
        IndexInto(LevelParameters_Table, entry.table);
        IndexInto(Quests_Table, entry.table);
    }
}

void ScriptableBBDD::Fields(JsonFields& field) {
    field("ModifiedBBDD_Time", ModifiedBBDD_Time);
    field("Tables", Tables);
}

void BBDDManager::Initialize(std::shared_ptr<ScriptableBBDD> bbdd) {
    // A null database is stored as well, which leaves the readers without tables.
    if (bbdd) {
        bbdd->Initialize();
        Trace::LogFormat("BBDD INIT: Amount of Tables: {0}", bbdd->Tables.size());
    }
    BBDD = std::move(bbdd);
}

}  // namespace zorvan
