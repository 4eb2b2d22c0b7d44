#pragma once

#include <vector>

#include "Engine/Layout/Layout.h"

namespace zorvan {

/// Places the active children of its object. It sets their anchors and positions, and keeps their pivots.
class LayoutGroup : public Layout, public HasPreferredSize {
public:
    Insets padding;
    /// Where the children sit in the room that is left: one of the points in `anchor`.
    Vec2 alignment = anchor::Center;

protected:
    std::vector<SceneObject*> ArrangedChildren() const;
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// The upper left corner of an aligned block of this size, from the object's own upper left corner.
    Vec2 CornerFor(Vec2 blockSize) const;
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right or a column from the top down. Children keep their own sizes.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    /// Takes the children from the last to the first.
    bool reversed = false;

    void Apply() override;
    Vec2 PreferredSize() override;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

/// Cells of one size, filled from a corner along an axis.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridCorner startCorner = GridCorner::UpperLeft;
    Axis startAxis = Axis::Horizontal;

    void Apply() override;
    Vec2 PreferredSize() override;

protected:
    /// Makes `child`, whose pivot has been placed in its cell, fill the cell: here by its size.
    virtual void FitToCell(SceneObject& child);

private:
    struct Shape {
        int columns, rows;
    };

    Shape ShapeFor(int count) const;
    Vec2 SizeOf(Shape shape) const;
};

}  // namespace zorvan
