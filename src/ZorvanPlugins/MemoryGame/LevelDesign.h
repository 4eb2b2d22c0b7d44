#pragma once

#include "ZorvanPlugins/BasicTools/IntVector.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

class JsonFields;

/// Which cells of the board hold a card. A key is (row, column); all cells are listed, row by row from the top.
class MemoryLevelPositionsSerializedDictionary : public SerializableDictionary<IntVector, bool> {
public:
    /// An empty board.
    MemoryLevelPositionsSerializedDictionary();

    MemoryLevelPositionsSerializedDictionary Clone() const { return *this; }
    void SetDict(SerializableDictionary cells) { SerializableDictionary::operator=(std::move(cells)); }

    int rows = 8, columns = 6;
};

/// One layout of the board. It is authored as rows of "#" (a card) and "." (none), which are centred on the board; an
/// odd number of rows lies half a cell high.
struct LevelDesign {
    /// In pairs.
    int size = 0;
    MemoryLevelPositionsSerializedDictionary grid;

    /// The number of rows, and of columns, from the first card to the last.
    int GetRowsDiff() const;
    int GetColumnsDiff() const;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
