/*
 * Reads the loot text once, keeps the records in `_data`, and finds a wheel's table through maps
 * that point into them. A lookup goes from the language to its progression set, from the level to
 * a table id, and from there to the table; a miss at either map falls back to the first table with
 * an error. Replacing `_data` leaves the maps pointing at old records, so they must be rebuilt
 * straight after.
 */
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"

#include "Engine/Core/Math.h"
#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager_Template.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

constexpr auto DefaultLootLanguage = "UN";

template <class Record, class Key>
std::map<Key, Record*> KeyedBy(std::vector<Record>& records, Key Record::*key) {
    std::map<Key, Record*> map;
    // `emplace` does not overwrite, so of records with the same key the first one counts. The
    // pointers hold only while the vector neither grows nor is replaced.
    for (Record& record : records) map.emplace(record.*key, &record);
    return map;
}

}  // namespace

Roulette_Loot_Table* RouletteLootManager::GetLootTable(int levelID) {
    const auto& codes = Localization::LanguageShortCodes(Localization::SelectedLanguage());
    const std::string code = codes.empty() ? DefaultLootLanguage : codes.front();
    // A language without a set of its own shares the default one.
    const auto set = Progression().find(Progression().contains(code) ? code : DefaultLootLanguage);
    if (set == Progression().end()) {
        return FallBack("no Progresion set for language: " + code + " and default is also missing");
    }
    const int id = set->second->GetRouletteID(levelID);
    if (!LootTables().contains(id)) {
        return FallBack("Loot Table Dictionary does not have the ID: " + std::to_string(id));
    }
    Roulette_Loot_Table* table = LootTables().at(id);
    table->FixChances();
    return table;
}

Roulette_Loot_Table* RouletteLootManager::FallBack(const std::string& reason) {
    Trace::LogError("Roulette Loot Manager: Failed when fetching Loot Table => " + reason);
    return data().tables.empty() ? nullptr : &data().tables.front();
}

Roulette_Data& RouletteLootManager::data() {
    if (!_data) RegenerateData();
    return *_data;
}

int RouletteLootManager::CHANCE_BASE() {
    return data().chance_base;
}

const std::map<int, Roulette_Loot_Table*>& RouletteLootManager::LootTables() {
    // Called for its effect: the first access reads the text and fills the maps.
    data();
    return _lootTables;
}

const std::map<std::string, Roulette_Progression_Set*>& RouletteLootManager::Progression() {
    data();
    return _progression;
}

const std::map<int, Roulette_Tier*>& RouletteLootManager::Tiers() {
    data();
    return _tiers;
}

void RouletteLootManager::RegenerateData(std::string_view text) {
    Result<Roulette_Data> read = FromJson<Roulette_Data>(text);
    if (!read) Trace::LogError("Roulette Loot Manager: " + read.Reason());
    // Stored before the next calls, which use `data()` themselves and would otherwise start the
    // reading again without end. A failed read stores empty data, so it is not retried on each
    // access.
    _data = read ? std::move(*read) : Roulette_Data();
    CheckGoldRewards();
    RegenerateMaps();
}

void RouletteLootManager::CheckGoldRewards() {
    for (Roulette_Loot_Table& table : data().tables) {
        for (const Roulette_Loot& loot : table.Loots) {
            RewardData* reward = loot.Reward();
            if (!reward || loot.Tier < 1 || loot.Tier >= Roulette_Loot::RareTier) continue;
            if (reward->Amount < reward->VideoRewarded_Amount) continue;
            // Tier 1 triples the amount and tier 2 gives half as much again, rounded down: 25
            // becomes 37. An amount of 0, or of 1 in tier 2, stays equal, and the pop-up then
            // makes no offer. The change lands in the parsed reward that the slice keeps.
            const float factor = 3.0f / static_cast<float>(loot.Tier);
            reward->VideoRewarded_Amount = Saturate(std::floor(factor * static_cast<float>(reward->Amount)));
        }
    }
}

void RouletteLootManager::RegenerateLootTables() {
    _lootTables = KeyedBy(data().tables, &Roulette_Loot_Table::ID);
}

void RouletteLootManager::RegenerateProgression() {
    _progression = KeyedBy(data().progression_sets, &Roulette_Progression_Set::Language);
}

void RouletteLootManager::RegenerateTiers() {
    _tiers = KeyedBy(data().tiers, &Roulette_Tier::Tier);
}

void RouletteLootManager::RegenerateMaps() {
    RegenerateLootTables();
    RegenerateProgression();
    RegenerateTiers();
}

void RouletteLootManager::OnEnable() {
    // Added once however often the component is enabled. The handler is static, so it needs no
    // living component.
    RemoteConfigManager_Template::OnUpdated.AddUnique(&RegenerateMaps);
}

}  // namespace zorvan
