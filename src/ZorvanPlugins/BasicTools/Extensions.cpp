/*
 * Holds the helpers that need more than their header: tests on layer masks, filling and counting
 * board cells, random picks and the state of the first touch. They do not build on one another,
 * apart from HasLayers, which asks HasLayer for each bit.
 */
#include "ZorvanPlugins/BasicTools/Extensions.h"

#include <random>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "ZorvanPlugins/BasicTools/Authoring.h"
#include "ZorvanPlugins/BasicTools/IntVector.h"
#include "ZorvanPlugins/MemoryGame/LevelDesign.h"

namespace zorvan {
namespace {

// The check for an empty list must come first, as there is no front element without a touch.
bool FirstTouchIs(TouchPhase phase) {
    return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

}  // namespace

// Only the low five bits of the layer count, which keeps the shift within the mask's 32 bits:
// layer 33 reads bit 1. For a mask of 5, layers 0 and 2 are set.
bool Extensions::HasLayer(LayerMask mask, int layer) {
    return mask >> (layer & 31) & 1;
}

std::array<bool, 32> Extensions::HasLayers(LayerMask mask) {
    std::array<bool, 32> flags{};
    for (int layer = 0; layer < std::ssize(flags); ++layer) flags[layer] = HasLayer(mask, layer);
    return flags;
}

std::vector<std::string> Extensions::GetAll(LayerMask, bool complete) {
    constexpr std::size_t EngineLayers = 8;
    std::vector<std::string> names;
    for (std::size_t layer = complete ? 0 : EngineLayers; layer < LayerNames.size(); ++layer) {
        // Unnamed layers are left out, so a position in the result is not a layer number.
        if (!LayerNames[layer].empty()) names.emplace_back(LayerNames[layer]);
    }
    return names;
}

void Extensions::ForEach(MemoryLevelPositionsSerializedDictionary& grid, bool active) {
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) grid.SetItem({row, column}, active);
    }
}

int Extensions::CalculateSize(const MemoryLevelPositionsSerializedDictionary& grid) {
    return static_cast<int>(std::ranges::count(grid, true, &std::pair<IntVector, bool>::second));
}

int Extensions::RandomIndex(int count, const std::vector<int>& NonRepeat) {
    // A list shorter than `count` leaves at least one index free, so the loop can end. With a
    // count of 4 and {0, 2} it draws until it gets 1 or 3. With a longer list the first draw is
    // returned.
    const bool canAvoid = std::ssize(NonRepeat) < count;
    while (true) {
        const int index = Random::Range(0, count);
        if (!canAvoid || std::ranges::find(NonRepeat, index) == NonRepeat.end()) return index;
    }
}

bool Orlu::Utils::InputDown() {
    return FirstTouchIs(TouchPhase::Began);
}

// A touch can be cancelled without ever ending, so both phases count as a release.
bool Orlu::Utils::InputUp() {
    return FirstTouchIs(TouchPhase::Ended) || FirstTouchIs(TouchPhase::Canceled);
}

bool Orlu::Utils::InputMantain() {
    return FirstTouchIs(TouchPhase::Moved) || FirstTouchIs(TouchPhase::Stationary);
}

int RangedInt::GetRandomValue() const {
    std::mt19937_64 generator(Moment::UtcNow().Ticks());
    // Both limits can be drawn. The distribution needs an upper limit no lower than the first, so
    // a range from 5 to 3 gives 5.
    return std::uniform_int_distribution(minValue, std::max(minValue, maxValue))(generator);
}

void SettingsObject_Loader::OnFrame() {
    for (SettingsObject_Loader* loader : Scenes::FindAll<SettingsObject_Loader>()) loader->Destroy();
}

}  // namespace zorvan
