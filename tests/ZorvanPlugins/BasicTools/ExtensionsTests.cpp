/*
 * Pins down the results of the helper functions for time texts, random picks, rectangles, vectors,
 * colors, layers and touch input. Most cases call a helper directly with values at a boundary. The
 * rectangle and touch cases need real scene objects, and the touch case also needs frames between
 * the driver's inputs for the phases to be seen.
 */
#include <set>

#include "Support/EngineTest.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"

namespace zorvan {
namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, TimeSpansAsTexts) {
    const struct {
        double seconds;
        const char *daysDigital, *daysHms, *hoursHms, *minutes;
    } cases[] = {
        {93784, "1d 02:03:04", "1d 02h 03m 04s", "26h 03m 04s", "03:04"},
        {307.9, "00:05:07", "05m 07s", "05m 07s", "05:07"},
        {3600, "01:00:00", "01h 00s", "01h 00s", "00:00"},
        {5 * 86400, "5d 00:00:00", "5d 00s", "120h 00s", "00:00"},
        {-93784, "00:00:00", "00s", "00s", "00:00"},
    };
    for (const auto& texts : cases) {
        const Duration span = Duration::FromSeconds(texts.seconds);
        EXPECT_EQ(Extensions::ToString_DaysToSeconds_digitalFormat(span), texts.daysDigital);
        EXPECT_EQ(Extensions::ToString_DaysToSeconds_hmsFormat(span), texts.daysHms);
        EXPECT_EQ(Extensions::ToString_HourToSeconds_hmsFormat(span), texts.hoursHms);
        EXPECT_EQ(Extensions::ToString_ToMinutesSeconds_digitalFormat(span), texts.minutes);
    }
}

TEST_F(ExtensionsTest, RandomPicksReachEveryOutcomeThatIsAllowed) {
    std::set<std::vector<int>> orders;
    std::set<int> avoiding, unavoidable;
    // With even picks, the chance that 200 tries miss one of the six orders is far below one in a
    // trillion.
    for (int tries = 0; tries < 200; ++tries) {
        std::vector list{1, 2, 3};
        // The braces name positions to avoid, not values: leaving out position 1 removes the item
        // 2.
        avoiding.insert(Extensions::RandomItem(list, {1}));
        // With every position excluded the list of exclusions is disregarded, and all three can
        // come up.
        unavoidable.insert(Extensions::RandomIndex(list, {0, 1, 2}));
        Extensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(avoiding, (std::set{1, 3}));
    EXPECT_EQ(unavoidable.size(), 3u);
    // An empty list yields the default value of its type instead of failing.
    EXPECT_EQ(MusicExtensions::RandomItem(std::vector<int>()), 0);
}

TEST_F(ExtensionsTest, RectanglesStayInPlaceOrLandOnTheirCorner) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.rect.SetSize({400, 400});
    Rect& rect = parent.AddChild("child").rect.SetSize({100, 50});
    const Box before = rect.WorldBox();
    // Moving the pivot from the center to the bottom left shifts the local position by half the
    // size, -50 and -25, which keeps the visible box where it was.
    Extensions::SetPivot(&rect, anchor::BottomLeft);
    EXPECT_EQ(rect.LocalPosition(), (Vec2{-50, -25}));
    Extensions::SetAnchors(rect, anchor::TopRight, anchor::TopRight);
    EXPECT_EQ(rect.WorldBox(), before);

    // The given point is where the top right corner lands, regardless of the pivot set above.
    Extensions::SetRightTopPosition(rect, {10, 20});
    EXPECT_EQ(rect.WorldBox().max, (Vec2{10, 20}));
}

TEST_F(ExtensionsTest, AnAngleIsNegativeTowardsALowerVector) {
    EXPECT_FLOAT_EQ(Extensions::AngleBetweenVector2({1, 0}, {-1, 1}), 135);
    // This turn is counterclockwise and would be +90 by direction. The sign comes from the second
    // vector being lower than the first.
    EXPECT_FLOAT_EQ(Extensions::AngleBetweenVector2({0, 1}, {-1, 0}), -90);
}

TEST_F(ExtensionsTest, VectorsMustBeInsideTheirMarginAndColorsMayTouchIt) {
    EXPECT_TRUE(Extensions::CompareVector3({1, 1, 1}, {1.25f, 0.75f, 1}, 0.5f));
    // A difference of exactly 0.5 fails for vectors and passes for colors. The values are exact in
    // binary, so rounding cannot blur the limit.
    EXPECT_FALSE(Extensions::CompareVector3({1, 1, 1}, {1, 1, 1.5f}, 0.5f));
    EXPECT_TRUE(Extensions::CompareColor({1, 1, 1, 1}, {1, 1, 1, 0.5f}, 0.5f));
    EXPECT_FALSE(Extensions::CompareColor({1, 1, 1, 0.25f}, {1, 1, 1, 1}, 0.5f));
    // The components add up to 0 here and to -1 below, and a total of zero counts as positive.
    EXPECT_EQ(Extensions::VectorSign(Vec2{2, -2}), 1);
    EXPECT_EQ(Extensions::VectorSign(Vec3{2, -2, -1}), -1);
}

TEST_F(ExtensionsTest, LayersWrapAroundAndMissingItemsHaveNoIndex) {
    // Layer 33 wraps to 33 - 32 = 1, the bit that is set in the mask.
    EXPECT_TRUE(Extensions::HasLayer(0b10, 33));
    EXPECT_TRUE(Extensions::HasLayers(1u << 31).back());
    // 8 is found at 1, 9 is missing and skipped, and 7 gives its first position, 0. The result
    // follows the order of the searched items.
    EXPECT_EQ(Extensions::ListOfIndexes(std::vector{7, 8, 7}, {8, 9, 7}), (std::vector{1, 0}));
}

TEST_F(ExtensionsTest, TheFirstTouchGoesThroughItsThreePhases) {
    struct Watcher : Component {
        void OnFrame() override {
            using namespace Orlu::Utils;
            const char phase = InputDown() ? 'v' : InputUp() ? '^' : InputMantain() ? '-' : ' ';
            // A phase is added when it differs from the last one, so the text shows the sequence
            // and not how many frames each phase took.
            if (!phases.ends_with(phase)) phases += phase;
        }
        std::string phases;
    };
    const Watcher& watcher = SceneObject::Create("watcher").Add<Watcher>();
    Frames(2);
    driver->Press({100, 100});
    Frames(3);
    driver->Release();
    Frames(3);
    EXPECT_EQ(watcher.phases, " v-^ ");
}

}  // namespace
}  // namespace zorvan
