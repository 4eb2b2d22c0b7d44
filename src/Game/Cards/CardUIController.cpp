/*
 * Deals the records of a level to the cards on the board. The cards are collected on waking; the
 * deal event then picks a layout, scales the grid, centres it and hands out the records one by
 * one. The arcade variant skips the layout and stays registered, so it can take one deal after
 * another.
 */
#include "Game/Cards/CardUIController.h"

#include "Game/Cards/Card.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"

namespace zorvan {

void CardUIController::OnWake() {
    if (!gridScale) gridScale = Object().Get<GridScale>();
    GEvent_InitLevel::RegisterListener(this, &CardUIController::Initilize);
    InitializeGrid();
}

void CardUIController::OnDisable() {
    GEvent_InitLevel::UnregisterAll(this);
}

void CardUIController::InitializeGrid() {
    cards.Clear();
    for (Card* card : Object().GetAllBelow<Card>(true)) {
        const int index = cards.Count();
        // Cells fill row by row: the card with index 8 goes to row 1, column 2. Cards beyond the
        // 48 cells are left out.
        if (index < Rows * Columns) cards.Add({index / Columns, index % Columns}, card);
    }
}

void CardUIController::Initilize(GEvent_InitLevel& deal) {
    // Only the first deal counts. A second would move the parent again, since Centre adds to its
    // position.
    GEvent_InitLevel::UnregisterAll(this);
    const LevelDesign layout = ChooseLayout(deal.size);
    // This has to come before Centre, which measures its shift in the new cell size.
    gridScale->Initilize(cards, layout);
    Centre(layout);
    for (const auto& [cell, holdsCard] : layout.grid) {
        if (holdsCard) DealTo(*cards.Item(cell), deal);
    }
}

void CardUIController::DealTo(Card& card, GEvent_InitLevel& deal) {
    card.Object().SetActive(!deal.cardsData.empty());
    if (deal.cardsData.empty()) return;
    card.Initialize(deal.cardsData.front(), deal.cardInitialUsed);
    deal.cardsData.erase(deal.cardsData.begin());
}

LevelDesign CardUIController::ChooseLayout(int pairs) {
    const LevelDesign* layout = nullptr;
    if (const Memory* memory = Memory::i()) {
        const bool easy = GameFlow::CurrentMode() == GameMode::NORMAL_EASY;
        layout = easy ? memory->GetLevelDesignEasy(pairs) : memory->GetLevelDesign(pairs);
    }
    // A layout from the settings is used only if CalculateSize gives at least two cells per pair;
    // 6 pairs need 12.
    return layout && Extensions::CalculateSize(layout->grid) >= 2 * pairs ? *layout : CentredLayout(pairs);
}

LevelDesign CardUIController::CentredLayout(int pairs) {
    // The screen has room for four rows of two, or five of four.
    const int width = pairs <= 4 ? 2 : pairs <= 10 ? 4 : Columns;
    int left = std::min(2 * pairs, Rows * Columns);
    LevelDesign layout{.size = pairs};
    // Five pairs make 10 cards at width 4, so three rows starting at row 2. Rows 2 and 3 hold four
    // cards from column 1, and row 4 holds two from column 2.
    for (int row = (Rows - (left + width - 1) / width) / 2; left > 0; ++row, left -= width) {
        const int count = std::min(left, width);
        for (int index = 0; index < count; ++index) layout.grid.SetItem({row, (Columns - count) / 2 + index}, true);
    }
    return layout;
}

void CardUIController::Centre(const LevelDesign& layout) {
    IntVector first{Rows, Columns};
    for (const auto& [cell, holdsCard] : layout.grid) {
        if (holdsCard) first = {std::min(first.X, cell.X), std::min(first.Y, cell.Y)};
    }
    // The empty columns on the right minus those on the left. With a GetColumnsDiff of 4 and a
    // first column of 0 this is 2, and half of that moves the board one cell to the right.
    const int spareRight = Columns - layout.GetColumnsDiff() - 2 * first.Y;
    const int spareBelow = Rows - layout.GetRowsDiff() - 2 * first.X;
    const Vec2 cells{static_cast<float>(spareRight), static_cast<float>(-spareBelow)};
    if (SceneObject* parent = Object().Parent()) {
        parent->rect.SetPosition(parent->rect.Position() + cells * gridScale->cellSize / 2);
    }
}

void ArcadeCardUIController::InitializeGrid() {
    const std::vector<Card*> found = Object().GetAllBelow<Card>(true);
    childrens.assign(found.begin(), found.end());
}

void ArcadeCardUIController::Initilize(GEvent_InitLevel& deal) {
    // Once the records run out, DealTo hides the remaining cards; a later deal that reaches them
    // shows them again.
    for (const Handle<Card>& card : childrens) DealTo(*card, deal);
}

}  // namespace zorvan
