#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/IntVector.h"

/// The records of the prize wheel's loot text.
namespace zorvan {

class JsonFields;
class RewardData;

/// One slice of a wheel.
struct Roulette_Loot {
    /// Its prizes are paid as they stand, with no video on offer.
    static constexpr int RareTier = 3;

    IntVector ID{};
    /// From 1 for the common prizes to 3 for the rare ones.
    int Tier = 0;
    std::string reward_string{};
    /// Its weight in the draw.
    int Chances = 0;
    /// What `Reward` has parsed.
    mutable std::shared_ptr<RewardData> reward{};

    /// The first reward of the string. Null, after an error, when it holds none.
    RewardData* Reward() const;
    float Chances_float() const;

    void Fields(JsonFields& field);
};

/// The slices of one wheel, in their order around it.
struct Roulette_Loot_Table {
    int ID = 0;
    std::vector<Roulette_Loot> Loots{};

    int TotalChances() const;
    bool IsChancesOK() const;
    /// Scales the weights so that they add up to the chance base.
    void FixChances();
    /// The slice that a draw from 0 to 1 falls in; the first for one beyond all weights.
    std::size_t IndexAt(float draw) const;

    void Fields(JsonFields& field);
};

struct RouletteProgresionID {
    std::string language{};
    int id = 0;

    void Fields(JsonFields& field);
};

/// The table for the levels above `MinLevel`.
struct Roulette_Progression {
    RouletteProgresionID ID{};
    int MinLevel = 0;
    int Roulette_ID = 0;

    void Fields(JsonFields& field);
};

/// Which tables the players of one language get as they advance.
struct Roulette_Progression_Set {
    /// A language's short code, or "UN" for the rest.
    std::string Language{};
    std::vector<Roulette_Progression> Progression{};

    int GetRouletteID(int levelID);

    void Fields(JsonFields& field);
};

struct Roulette_Tier {
    int Tier = 0;
    int Chances = 0;

    void Fields(JsonFields& field);
};

struct Roulette_Data {
    std::vector<Roulette_Loot_Table> tables;
    std::vector<Roulette_Progression_Set> progression_sets;
    std::vector<Roulette_Tier> tiers;
    /// What the weights of each table are meant to add up to.
    int chance_base = 0;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
