#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Roulette/RouletteData.h"

namespace zorvan {

/// The wheels' loot tables, read on first use from a text that is built in. The component only has the maps rebuilt
/// when the remote configuration changes.
class RouletteLootManager : public Component {
public:
    static const std::string_view LOOT_TABLE_SERIALIZED;

    /// For the selected language and this level, with its weights balanced. Null only when there are no tables.
    static Roulette_Loot_Table* GetLootTable(int levelID);

    static Roulette_Data& data();
    static int CHANCE_BASE();
    /// These point into `data`.
    static const std::map<int, Roulette_Loot_Table*>& LootTables();
    static const std::map<std::string, Roulette_Progression_Set*>& Progression();
    static const std::map<int, Roulette_Tier*>& Tiers();

    static void RegenerateData(std::string_view text = LOOT_TABLE_SERIALIZED);
    static void RegenerateLootTables();
    static void RegenerateProgression();
    static void RegenerateTiers();

    void OnEnable() override;

private:
    /// Gives the common prizes that name no amount for a video a larger one.
    static void CheckGoldRewards();
    static void RegenerateMaps();
    /// The first table, after an error that says why.
    static Roulette_Loot_Table* FallBack(const std::string& reason);

    static inline std::optional<Roulette_Data> _data;
    static inline std::map<int, Roulette_Loot_Table*> _lootTables;
    static inline std::map<std::string, Roulette_Progression_Set*> _progression;
    static inline std::map<int, Roulette_Tier*> _tiers;
};

}  // namespace zorvan
