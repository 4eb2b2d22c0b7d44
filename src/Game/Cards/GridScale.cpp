/*
 * Sizes square cells to the width of the layout, scales the cards to match and shows only those in
 * use. The cell size must be known before Apply.
 */
#include "Game/Cards/GridScale.h"

#include "Game/Cards/Card.h"

namespace zorvan {

void GridScale::Initilize(const CardsByCell& cards, const LevelDesign& levelDesign) {
    CalculateCellScale(levelDesign.GetRowsDiff(), levelDesign.GetColumnsDiff());
    Apply();
    for (const auto& [cell, card] : cards) card->Object().SetActive(levelDesign.grid.ValueOr(cell, false));
    // So that a card that is hidden leaves a gap.
    SetEnabled(false);
}

void GridScale::CalculateCellScale(int /*rows*/, int columns) {
    constexpr int BoardWidth = 1000, LargestCell = 320;
    // Six columns give 1000 / 6 = 166 in whole numbers. Two would give 500 and are held at 320, as
    // are zero columns.
    const auto side = static_cast<float>(std::min(BoardWidth / std::max(columns, 1), LargestCell));
    cellSize = {side, side};
}

void GridScale::SetLayoutHorizontal() {
    const Vec2 scale{cellSize.x / originalCellSize.x, cellSize.y / originalCellSize.y};
    for (SceneObject* child : ArrangedChildren()) child->rect.SetScale(scale);
}

void GridScale::Apply() {
    SetLayoutHorizontal();
    SetLayoutVertical();
}

}  // namespace zorvan
