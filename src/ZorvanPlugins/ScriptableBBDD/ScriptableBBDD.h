#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class JsonFields;
struct ParamTable_BBDD;
struct QuestTable_BBDD;
struct Table_BBDD;

/// The authored tables. Ask `DBReader` about them.
struct ScriptableBBDD {
    /// Holds a table of whatever kind its stored name tells.
    struct Entry {
        std::shared_ptr<Table_BBDD> table;

        void Fields(JsonFields& field);
    };

    std::int64_t ModifiedBBDD_Time = 0;
    std::vector<Entry> Tables;
    /// The last table of each kind, once indexed.
    std::shared_ptr<const ParamTable_BBDD> LevelParameters_Table;
    std::shared_ptr<const QuestTable_BBDD> Quests_Table;

    void Initialize();
    void Fields(JsonFields& field);
};

/// Keeps the database that is in use.
struct BBDDManager {
    static constexpr auto prefsPathFromResources = "BBDD/BBDD";

    /// Null until the module has run, and when the asset is missing.
    static inline std::shared_ptr<const ScriptableBBDD> BBDD;

    static void Initialize(std::shared_ptr<ScriptableBBDD> bbdd);
};

}  // namespace zorvan
