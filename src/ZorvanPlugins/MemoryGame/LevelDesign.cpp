/*
 * Turns an authored picture into marked cells of the board and measures how far the cards reach.
 * Reading centres the picture over a grid that starts out empty; the two span methods then share
 * one helper, which differs only by axis.
 */
#include "ZorvanPlugins/MemoryGame/LevelDesign.h"

#include <string>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"

namespace zorvan {
namespace {

// Needs at least one card. Cards in rows 2 to 5 give 5 - 2 + 1 = 4, and empty rows between them
// count too.
int SpanAlong(const MemoryLevelPositionsSerializedDictionary& grid, int IntVector::*axis, int length) {
    int first = length, last = 0;
    for (const auto& [cell, holdsCard] : grid) {
        if (!holdsCard) continue;
        first = std::min(first, cell.*axis);
        last = std::max(last, cell.*axis);
    }
    return last - first + 1;
}

void MarkCentred(MemoryLevelPositionsSerializedDictionary& grid, const std::vector<std::string>& picture) {
    // Five lines on 8 rows start at (8 - 5) / 2 = 1, leaving one row free above and two below.
    int row = (grid.rows - static_cast<int>(picture.size())) / 2;
    for (const std::string& line : picture) {
        int column = (grid.columns - static_cast<int>(line.size())) / 2;
        for (const char mark : line) {
            if (bool* cell = grid.TryGetValue({row, column++})) *cell = mark == '#';
        }
        ++row;
    }
}

}  // namespace

MemoryLevelPositionsSerializedDictionary::MemoryLevelPositionsSerializedDictionary() {
    Extensions::ForEach(*this, false);
}

int LevelDesign::GetRowsDiff() const {
    return SpanAlong(grid, &IntVector::X, grid.rows);
}

int LevelDesign::GetColumnsDiff() const {
    return SpanAlong(grid, &IntVector::Y, grid.columns);
}

// Layouts are only ever read.
void LevelDesign::Fields(JsonFields& field) {
    std::vector<std::string> picture;
    field("size", size);
    field("grid", picture);
    MarkCentred(grid, picture);
}

}  // namespace zorvan
