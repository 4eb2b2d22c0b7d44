/*
 * Places the children that take part in layout in a row, a column or a grid, by first sizing the
 * whole block and then walking through it. `Apply` aligns the block within the padded room with
 * `CornerFor`, then hands each child's box to `PlaceAt`. Offsets start at the parent's upper left
 * corner, so going down means a negative y. `PreferredSize` uses the same block size and adds the
 * padding.
 */
#include "Engine/Layout/LayoutGroups.h"

#include <algorithm>

namespace zorvan {
namespace {

/// Anchors `rect` to its parent's upper left corner, with its pivot where it would be in a box at `corner`.
void PlaceAt(Rect& rect, Vec2 corner, Vec2 boxSize) {
    // The next line merges the anchors, so a child stretched between two different ones first gets
    // its present size as its size delta.
    if (rect.AnchorMin() != rect.AnchorMax()) rect.SetSizeDelta(rect.Size());
    rect.SetAnchor(anchor::TopLeft).SetPosition(corner + boxSize * (rect.Pivot() - anchor::TopLeft));
}

int CellsWithin(float room, float cell, float spacing) {
    // A row of n cells has n - 1 gaps, so one more spacing makes the division exact: a room of 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from
    // losing a cell that just fits.
    return Saturate((room + spacing + 0.001f) / (cell + spacing));
}

}  // namespace

std::vector<SceneObject*> LayoutGroup::ArrangedChildren() const {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActive() || child->Get<IgnoreLayout>(); });
    return children;
}

Vec2 LayoutGroup::CornerFor(Vec2 blockSize) const {
    const Vec2 spare = GetRect().Size() - PaddingSize() - blockSize;
    // Centred alignment puts half of the spare room on each side. The spare is negative when the
    // block is too large, and the block then sticks out by the same proportions.
    return Vec2{padding.left, -padding.top} + spare * (alignment - anchor::TopLeft);
}

void StackLayout::Apply() {
    // The qualified call skips overrides, so the block is measured by the same rule that places
    // it.
    Vec2 next = CornerFor(StackLayout::PreferredSize() - PaddingSize());
    std::vector<SceneObject*> children = ArrangedChildren();
    if (reversed) std::ranges::reverse(children);
    for (SceneObject* child : children) {
        // Across the axis each child is aligned by its own size, not by that of the largest.
        const Vec2 size = child->rect.Size(), aligned = CornerFor(size);
        PlaceAt(child->rect, axis == Axis::Horizontal ? Vec2{next.x, aligned.y} : Vec2{aligned.x, next.y}, size);
        next += {size.x + spacing, -size.y - spacing};
    }
}

Vec2 StackLayout::PreferredSize() {
    const std::vector<SceneObject*> children = ArrangedChildren();
    if (children.empty()) return PaddingSize();
    // Starting one spacing below zero cancels the extra one that the loop adds: widths 50 and 70
    // with spacing 10 give -10 + 60 + 80 = 130.
    Vec2 total{-spacing, -spacing}, largest;
    for (const SceneObject* child : children) {
        const Vec2 size = child->rect.Size();
        total += size + Vec2{spacing, spacing};
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return PaddingSize() + (axis == Axis::Horizontal ? Vec2{total.x, largest.y} : Vec2{largest.x, total.y});
}

void GridLayout::Apply() {
    const std::vector<SceneObject*> children = ArrangedChildren();
    const Shape shape = ShapeFor(std::ssize(children));
    const Vec2 corner = CornerFor(SizeOf(shape));
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int index = 0; index < std::ssize(children); ++index) {
        // With 2 columns, child 3 of a horizontal fill lands in column 1, row 1. Without children
        // the shape is 0 by 0, but then the loop does not run and nothing is divided by zero.
        const int column = startAxis == Axis::Horizontal ? index % shape.columns : index / shape.rows;
        const int row = startAxis == Axis::Horizontal ? index / shape.columns : index % shape.rows;
        const Vec2 cell{static_cast<float>(fromRight ? shape.columns - 1 - column : column),
                        -static_cast<float>(fromBottom ? shape.rows - 1 - row : row)};
        PlaceAt(children[index]->rect, corner + cell * (cellSize + spacing), cellSize);
        // Comes after `PlaceAt`, which may write the old size into the size delta. The pivot is
        // already where a child of the cell's size needs it.
        FitToCell(*children[index]);
    }
}

Vec2 GridLayout::PreferredSize() {
    return PaddingSize() + SizeOf(ShapeFor(std::ssize(ArrangedChildren())));
}

void GridLayout::FitToCell(SceneObject& child) {
    child.rect.SetSizeDelta(cellSize);
}

GridLayout::Shape GridLayout::ShapeFor(int count) const {
    if (count == 0) return {0, 0};
    const bool flexible = constraint == GridConstraint::Flexible;
    const bool byColumns = flexible ? startAxis == Axis::Horizontal : constraint == GridConstraint::FixedColumnCount;
    const Vec2 room = GetRect().Size() - PaddingSize();
    const int fitting =
        byColumns ? CellsWithin(room.x, cellSize.x, spacing.x) : CellsWithin(room.y, cellSize.y, spacing.y);
    // The count is at least 1 here, which keeps the bounds of the clamp in order. Five children
    // with 2 given columns need (5 + 1) / 2 = 3 rows.
    const int given = std::clamp(flexible ? fitting : constraintCount, 1, count);
    const int needed = (count + given - 1) / given;
    return byColumns ? Shape{given, needed} : Shape{needed, given};
}

Vec2 GridLayout::SizeOf(Shape shape) const {
    if (shape.columns == 0) return {};
    return Vec2{static_cast<float>(shape.columns), static_cast<float>(shape.rows)} * (cellSize + spacing) - spacing;
}

}  // namespace zorvan
