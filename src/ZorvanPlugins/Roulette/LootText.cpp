/*
 * Holds the wheel's data as one JSON text: the loot tables, the levels from which each table is
 * listed, the tiers and the chance base. The parts refer to each other by number, so they must be
 * changed together. Each roulette_id in a progression is the id of one of the six tables, and each
 * loot's tier is listed under "tiers" with the same chances as the loot. The reward strings have
 * the letter form that RewardData::Deserialize_Rewards reads.
 */
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"

namespace zorvan {

// In each table the chances add up to chance_base: 250 + 250 + 250 + 150 + 50 + 50 = 1000, so
// raising one means lowering another. "100c300" is 100 coins, or 300 with a video; "300c" is 300
// either way; "0d" is a coin reward of 0. The X of a loot's id is one less than its table's id.
// Progressions ascend by min_level, and "UN" and "EN" have the same steps: level 100 lies between
// 31, for table 3, and 101, for table 4. JSON has no comments, so notes must stay outside the
// literal.
constinit const std::string_view RouletteLootManager::LOOT_TABLE_SERIALIZED = R"({
  "tables": [
    {"id": 1, "loots": [
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "100c300", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "2h6", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "75c225", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 2, "reward_string": "4h8", "chances": 150},
      {"id": {"X": 0, "Y": 0}, "tier": 3, "reward_string": "300c", "chances": 50},
      {"id": {"X": 0, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 2, "loots": [
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "100c300", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "2h6", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "2y6", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 2, "reward_string": "4y8", "chances": 150},
      {"id": {"X": 1, "Y": 0}, "tier": 3, "reward_string": "6h", "chances": 50},
      {"id": {"X": 1, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 3, "loots": [
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "150c450", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "3h9", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "1r3", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 2, "reward_string": "300c600", "chances": 150},
      {"id": {"X": 2, "Y": 0}, "tier": 3, "reward_string": "3r", "chances": 50},
      {"id": {"X": 2, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 4, "loots": [
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "200c600", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "4h12", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "4y12", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 2, "reward_string": "3r6", "chances": 150},
      {"id": {"X": 3, "Y": 0}, "tier": 3, "reward_string": "600c", "chances": 50},
      {"id": {"X": 3, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 5, "loots": [
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "250c750", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "5h15", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "5y15", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 2, "reward_string": "500c1000", "chances": 150},
      {"id": {"X": 4, "Y": 0}, "tier": 3, "reward_string": "5r", "chances": 50},
      {"id": {"X": 4, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 6, "loots": [
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "250c750", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "5h15", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "2r6", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 2, "reward_string": "10h20", "chances": 150},
      {"id": {"X": 5, "Y": 0}, "tier": 3, "reward_string": "750c", "chances": 50},
      {"id": {"X": 5, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]}],
  "progression_sets": [
    {"language": "UN", "progression": [
      {"id": {"language": "UN", "id": 0}, "min_level": 1, "roulette_id": 1},
      {"id": {"language": "UN", "id": 1}, "min_level": 21, "roulette_id": 2},
      {"id": {"language": "UN", "id": 2}, "min_level": 31, "roulette_id": 3},
      {"id": {"language": "UN", "id": 3}, "min_level": 101, "roulette_id": 4},
      {"id": {"language": "UN", "id": 4}, "min_level": 151, "roulette_id": 5},
      {"id": {"language": "UN", "id": 5}, "min_level": 201, "roulette_id": 6}]},
    {"language": "EN", "progression": [
      {"id": {"language": "EN", "id": 0}, "min_level": 1, "roulette_id": 1},
      {"id": {"language": "EN", "id": 1}, "min_level": 21, "roulette_id": 2},
      {"id": {"language": "EN", "id": 2}, "min_level": 31, "roulette_id": 3},
      {"id": {"language": "EN", "id": 3}, "min_level": 101, "roulette_id": 4},
      {"id": {"language": "EN", "id": 4}, "min_level": 151, "roulette_id": 5},
      {"id": {"language": "EN", "id": 5}, "min_level": 201, "roulette_id": 6}]}],
  "tiers": [{"tier": 1, "chances": 250}, {"tier": 2, "chances": 150}, {"tier": 3, "chances": 50}],
  "chance_base": 1000
})";

}  // namespace zorvan
