/*
 * Checks that stacks, grids and size fitters put their children in the right place, and that
 * updating comes to an end. The tests build a small tree under one root, run the layout through
 * Layout::Update, Apply or whole frames, and compare sizes and positions. Positions refer to
 * centres, with y pointing up.
 */
#include "Engine/Layout/LayoutGroups.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

struct Layouts : EngineTest {
    // Gives a child of fixed size with no layout of its own, something for the groups to arrange.
    static SceneObject& Sized(SceneObject& parent, Vec2 size) {
        SceneObject& child = parent.AddChild("child");
        child.rect.SetSize(size);
        return child;
    }

    SceneObject& root = SceneObject::Create("root");
};

TEST_F(Layouts, NestedGroupsAndFittersSettleInOneUpdate) {
    root.Add<StackLayout>(Axis::Vertical, 10).padding = Insets::All(5);
    root.Add<SizeFitter>(true, true);
    SceneObject& header = Sized(root, {20, 30});
    SceneObject& row = root.AddChild("row");
    row.Add<StackLayout>(Axis::Horizontal, 20);
    row.Add<SizeFitter>(true, true);
    SceneObject &left = Sized(row, {100, 50}), &right = Sized(row, {80, 20});
    Sized(row, {999, 999}).Add<IgnoreLayout>();
    Sized(row, {999, 999}).SetActive(false);

    Layout::Update();
    // The row is 100 + 20 + 80 = 200 wide and 50 high. With the padding of 5 the root becomes 210
    // wide and 5 + 30 + 10 + 50 + 5 = 100 high. The two children of 999 count for nothing, one
    // being ignored and the other inactive.
    EXPECT_EQ(root.rect.Size(), (Vec2{210, 100}));
    EXPECT_EQ(header.rect.WorldPosition(), (Vec2{0, 30}));
    EXPECT_EQ(right.rect.WorldPosition(), (Vec2{60, -20}));

    left.SetActive(false);
    Layout::Update();
    // Without the left child the row shrinks to 80 by 20, and the root to 80 + 10 and 30 + 10 + 20
    // + 10.
    EXPECT_EQ(root.rect.Size(), (Vec2{90, 70}));
    EXPECT_FALSE(Changes::needsLayout);
}

TEST_F(Layouts, AReversedStackStartsFromItsLastChild) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const bool reversed : {false, true}) {
            SceneObject& stack = root.AddChild("stack");
            stack.Add<StackLayout>(axis, 10).reversed = reversed;
            const SceneObject &first = Sized(stack, {30, 30}), &last = Sized(stack, {50, 50});
            Layout::Update();
            // Along the axis, from the start: to the right or downwards.
            const Vec2 step = last.rect.WorldPosition() - first.rect.WorldPosition();
            const float along = axis == Axis::Horizontal ? step.x : -step.y;
            // Half of 30, the gap of 10 and half of 50 make 50 between the centres. The unequal
            // sizes would expose a mix-up of the two children.
            EXPECT_FLOAT_EQ(along, reversed ? -50 : 50) << static_cast<int>(axis);
            stack.Destroy();
        }
    }
}

TEST_F(Layouts, AGridFillsFromItsCornerAlongItsAxis) {
    struct Case {
        GridConstraint constraint;
        GridCorner corner;
        Axis axis;
        Vec2 second, fifth;
    };
    using enum GridConstraint;
    using enum GridCorner;
    // Cells lie 110 apart. In the first case two columns give three rows, so the second cell is at
    // the top right and the fifth at the bottom left.
    const Case cases[]{{FixedColumnCount, UpperLeft, Axis::Horizontal, {55, 110}, {-55, -110}},
                       {FixedColumnCount, LowerRight, Axis::Vertical, {55, 0}, {-55, 0}},
                       {FixedRowCount, UpperLeft, Axis::Vertical, {-110, -55}, {110, 55}},
                       {Flexible, UpperRight, Axis::Horizontal, {55, 55}, {165, -55}}};
    // The width matters to the flexible case: 4 x 100 + 3 x 10 = 430 fits exactly four columns, so
    // the fifth cell opens a second row.
    root.rect.SetSize({430, 600});
    auto& grid = root.Add<GridLayout>();
    grid.spacing = {10, 10};
    for (int i = 0; i < 5; ++i) root.AddChild("cell");
    for (const Case& c : cases) {
        std::tie(grid.constraint, grid.startCorner, grid.startAxis) = std::tie(c.constraint, c.corner, c.axis);
        grid.Apply();
        EXPECT_EQ(root.Child(1).rect.LocalPosition(), c.second) << &c - cases;
        EXPECT_EQ(root.Child(4).rect.LocalPosition(), c.fifth) << &c - cases;
    }
    EXPECT_EQ(root.Child(0).rect.Size(), grid.cellSize);
}

TEST_F(Layouts, OneThatNeverSettlesHangsNothingAndRestsUntilTheNextChange) {
    struct Restless : Layout {
        // Every run sets another width, 1, 2, 3 and so on, so the layout never finds itself
        // unchanged and the update has to give up by itself. Moving the root afterwards must not
        // set it going again.
        void Apply() override { GetRect().SetSizeDelta({++runs, 0}); }
        float runs = 0;
    };
    const auto& restless = root.Add<Restless>();
    Frames();
    const float runs = restless.runs;
    root.rect.SetPosition({5, 5});
    Frames(3);
    EXPECT_GT(runs, 0);
    EXPECT_EQ(restless.runs, runs);
}

}  // namespace
}  // namespace zorvan
