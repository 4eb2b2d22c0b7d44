#pragma once

#include "Engine/Layout/LayoutGroups.h"
#include "ZorvanPlugins/MemoryGame/LevelDesign.h"

namespace zorvan {

class Card;

/// The cards of a board by their cell: (row, column).
using CardsByCell = SerializableDictionary<IntVector, Handle<Card>>;

/// A grid whose children keep the size they were made at, and are scaled to fill their cells.
class GridScale : public GridLayout {
public:
    Vec2 originalCellSize{100, 100};

    /// Lays the cards out for the last time, and hides those that the layout does not use.
    void Initilize(const CardsByCell& cards, const LevelDesign& levelDesign);
    void CalculateCellScale(int rows, int columns);

    void SetLayoutHorizontal();
    void SetLayoutVertical() { GridLayout::Apply(); }
    void Apply() override;

protected:
    void FitToCell(SceneObject& child) override { child.rect.SetSizeDelta(originalCellSize); }
};

}  // namespace zorvan
