/*
 * Turns the loot text's records into what a wheel needs: a parsed prize for a slice, weights that
 * add up to the chance base, the slice for a draw, and the table for a level. The loot manager
 * balances a table with `FixChances` before handing it out, and the wheel then passes its draw to
 * `IndexAt`. Both measure weights against the manager's chance base.
 */
#include "ZorvanPlugins/Roulette/RouletteData.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Math.h"
#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"

namespace zorvan {
namespace {

float ShareOfBase(int chances) {
    return static_cast<float>(chances) / static_cast<float>(std::max(RouletteLootManager::CHANCE_BASE(), 1));
}

}  // namespace

RewardData* Roulette_Loot::Reward() const {
    // Parsed once and kept, so later changes to the object last, and copies of the slice made from
    // then on share it. A failure is not kept: the next call parses and logs again.
    if (reward) return reward.get();
    const std::vector<RewardData> rewards = RewardData::Deserialize_Rewards(reward_string);
    if (rewards.empty()) {
        Trace::LogError("Roulette_Loot.Reward: Reward Deserialization Failed");
        return nullptr;
    }
    reward = std::make_shared<RewardData>(rewards.front());
    return reward.get();
}

float Roulette_Loot::Chances_float() const {
    return ShareOfBase(Chances);
}

int Roulette_Loot_Table::TotalChances() const {
    int total = 0;
    for (const Roulette_Loot& loot : Loots) total = SaturatingAdd(total, loot.Chances);
    return total;
}

bool Roulette_Loot_Table::IsChancesOK() const {
    return TotalChances() == RouletteLootManager::CHANCE_BASE();
}

void Roulette_Loot_Table::FixChances() {
    if (Loots.empty() || IsChancesOK()) return;
    const int base = RouletteLootManager::CHANCE_BASE(), total = TotalChances();
    // With no weight to scale, all of the base is left over, and so is shared evenly.
    const float ratio = total > 0 ? static_cast<float>(base) / static_cast<float>(total) : 0;
    // Rounding down leaves a remainder, dealt out one unit at a time from the first slice. Weights
    // 1, 1, 1 with a base of 100 become 33 each, and the 1 left over makes them 34, 33, 33.
    for (Roulette_Loot& loot : Loots) loot.Chances = Saturate(std::floor(ratio * static_cast<float>(loot.Chances)));
    const int leftOver = base - TotalChances();
    for (int unit = 0; unit < std::abs(leftOver); ++unit) Loots[unit % Loots.size()].Chances += leftOver > 0 ? 1 : -1;
}

std::size_t Roulette_Loot_Table::IndexAt(float draw) const {
    int upToHere = 0;
    for (std::size_t index = 0; index < Loots.size(); ++index) {
        upToHere = SaturatingAdd(upToHere, Loots[index].Chances);
        // With weights 50, 30, 20 of 100, a draw of 0.5 is not below 0.5 but is below 0.8, so it
        // gives index 1. An empty table also yields 0, so callers check for that first.
        if (draw < ShareOfBase(upToHere)) return index;
    }
    return 0;
}

int Roulette_Progression_Set::GetRouletteID(int levelID) {
    // Sorted in place, then searched from the highest. With minimums 0, 10 and 20, level 10 still
    // gets the first table and level 11 the second. Of equal minimums the later record wins, and a
    // level above none of them gets the lowest.
    std::ranges::stable_sort(Progression, {}, &Roulette_Progression::MinLevel);
    for (const Roulette_Progression& step : Progression | std::views::reverse) {
        if (step.MinLevel < levelID) return step.Roulette_ID;
    }
    return Progression.empty() ? 0 : Progression.front().Roulette_ID;
}

void Roulette_Loot::Fields(JsonFields& field) {
    field("id", ID);
    field("tier", Tier);
    field("reward_string", reward_string);
    field("chances", Chances);
}

void Roulette_Loot_Table::Fields(JsonFields& field) {
    field("id", ID);
    field("loots", Loots);
}

void RouletteProgresionID::Fields(JsonFields& field) {
    field("language", language);
    field("id", id);
}

void Roulette_Progression::Fields(JsonFields& field) {
    field("id", ID);
    field("min_level", MinLevel);
    field("roulette_id", Roulette_ID);
}

void Roulette_Progression_Set::Fields(JsonFields& field) {
    field("language", Language);
    field("progression", Progression);
}

void Roulette_Tier::Fields(JsonFields& field) {
    field("tier", Tier);
    field("chances", Chances);
}

void Roulette_Data::Fields(JsonFields& field) {
    field("tables", tables);
    field("progression_sets", progression_sets);
    field("tiers", tiers);
    field("chance_base", chance_base);
}

}  // namespace zorvan
