/*
 * Checks the map's page by page mode: which page opens, how pages turn, how they fit the screen
 * and how the path is drawn on them. Most tests open the map, ask the pager for a turn and compare
 * the active pages before and after the half second that a turn may take. Both pages are active
 * during a turn, and further requests are ignored until it ends. Portrait and landscape have
 * separate lists of pages, and turning the phone has to carry the page number from one to the
 * other.
 */
#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Polyline.h"
#include "Game/Map/Lines/MapLine.h"
#include "Game/Map/MapTest.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

using MapPages = MapTest;

// Projects the object's world box through the main camera, so the result can be compared with
// screen pixels.
Box SeenByCamera(const SceneObject& object) {
    return Camera::Main()->View().Bounds(object.rect.WorldBox());
}

TEST_F(MapPages, OpenWhereThePlayerIsOrOnTheTileJustCompleted) {
    Win(1, 80);
    // Eighty wins beat 16 tiles, and with eight tiles a page the open tile 17 is the first on P2.
    // Unlocking 17 shows P1, where the completed tile 16 lies. There is no tile 41, so that case
    // opens like -1.
    for (const auto& [unlocked, page] : {std::pair{-1, "P2"}, {17, "P1"}, {41, "P2"}}) {
        Player().UnlockTileAnimation = unlocked;
        Open();
        EXPECT_EQ(ActivePages(), page);
    }
}

TEST_F(MapPages, TurnBySwipesAndButtonsButNotPastTheEndsOrBehindThePanel) {
    Open();
    EXPECT_FALSE(Pager().PreviousPageButton_Portrait->Interactable());
    DragAndLift({100, 500}, {400, 500});
    EXPECT_EQ(ActivePages(), "P0");

    DragAndLift({400, 500}, {100, 500});
    EXPECT_EQ(ActivePages(), "P0 P1");
    Step(0.5);
    EXPECT_EQ(ActivePages(), "P1");
    Tap(Pager().PreviousPageButton_Portrait->Object());
    Step(0.6);
    EXPECT_EQ(ActivePages(), "P0");

    // The open panel blocks the turn to the next page, yet the direct jump below still works and
    // is limited to the last page.
    Tile(1).Clicked();
    Pager().GoToNextPage();
    EXPECT_EQ(ActivePages(), "P0");

    Pager().GoTo_Instant(99);
    EXPECT_EQ(ActivePages(), "P4");
    EXPECT_FALSE(Pager().NextPageButton_Portrait->Interactable());
}

TEST_F(MapPages, CoverEveryScreenAndSlideInFromItsEdge) {
    Open();
    const struct {
        int width, height;
        bool rotates;
    } screens[] = {{540, 960, true}, {1080, 2340, true}, {1280, 800, false}, {1920, 1080, true}, {900, 880, true}};
    for (const auto& [width, height, rotates] : screens) {
        SCOPED_TRACE(width);
        ResolutionChecker::DeviceAutoRotate = rotates;
        Resize(width, height);
        const Box screen{{}, Screen::Size()},
            backdrop = SeenByCamera(Pager().currentPage()->myBackgroundImage->Object());
        // The part of the backdrop on the screen must be as large as the screen itself, so no edge
        // stays bare. For a tile the test is reversed: cutting it to the screen must change
        // nothing.
        EXPECT_NEAR(Distance(backdrop.Within(screen).Size(), screen.Size()), 0, 0.01);
        for (const auto& tile : Pager().currentPage()->myTileButtonsPanel->TileList) {
            const Box box = SeenByCamera(tile->Object());
            EXPECT_EQ(box.Within(screen), box);
        }

        Pager().GoToNextPage();
        // Read before any frame passes, when the incoming page still has its left edge at the
        // right edge of the screen.
        EXPECT_NEAR(SeenByCamera(Pager().TileCanvases()[1]->Object()).min.x, width, 1);
        // The turn has to finish first, because a jump requested during it would be ignored and
        // the next screen would not start on page 0.
        Step(0.5);
        Pager().GoTo_Instant(0);
    }
}

TEST_F(MapPages, TurningThePhoneDuringAPageTurnLeavesOnePage) {
    Open();
    Pager().GoToNextPage();
    // Stops part of the way through the turn, so the resize has to settle it on the target page 1.
    Frames(5);
    Resize(960, 540);
    Step(0.5);
    EXPECT_EQ(ActivePages(), "L1");
    EXPECT_FALSE(Pager().OverlayCanvas_Portrait->IsActive());

    Resize(540, 960);
    EXPECT_EQ(ActivePages(), "P1");
    // Position and sort order must be back at rest, with nothing left over from the interrupted
    // turn.
    EXPECT_EQ(Pager().currentPage()->GetRect().WorldPosition(), Vec2{});
    EXPECT_EQ(Pager().currentPage()->myMainCanvas->SortOrder(), TileCanvas::RestingOrder);
}

TEST_F(MapPages, AShorterListShowsItsLastPageAndAnEmptyOneNone) {
    Win(1, 200);
    Open();
    // With every level won the player belongs on the last page, which the shortened list no longer
    // has, so index 1 is shown.
    Pager().TileCanvases_Landscape.resize(2);
    Resize(960, 540);
    EXPECT_EQ(ActivePages(), "L1");

    Pager().TileCanvases_Portrait.clear();
    Resize(540, 960);
    // With no portrait pages left, each of these requests has to do nothing and raise no
    // exception.
    Pager().GoTo_Instant(3);
    Pager().GoTo_Animated(1);
    Pager().GoToNextPage();
    Step(0.5);
    EXPECT_EQ(ActivePages(), "");
    EXPECT_TRUE(LogLines("Exception in").empty());
}

TEST_F(MapPages, ThePathIsScaledToItsRectangle) {
    Open();
    MapLine& line = *Pager().currentPage()->myMapLine;
    line.GetRect().SetSizeDelta({540, 480});
    // The scales are 540 / 1080 = 0.5 across and 480 / 1920 = 0.25 down, so the point (540, 960)
    // lands on (270, 240).
    line.FeedMyRenderr({{540, 960}});
    EXPECT_EQ(line.myRend().Points(), (std::vector{Vec2{270, 240}}));

    // Through a camera a page is ten world units high.
    line.rootCanvas = SceneObject::Create("Root").Add<Canvas>();
    line.rootCanvas->SetCamera(Camera::Main());
    // The rectangle now equals the original resolution, so only the camera's scale remains: 2160 /
    // 10 = 216, and 100 * 216 = 21600.
    line.OriginalResolution = {1080, 2160};
    line.GetRect().SetSizeDelta({1080, 2160});
    line.FeedMyRenderr({{100, 50}});
    EXPECT_EQ(line.myRend().Points(), (std::vector{Vec2{21600, 10800}}));
}

TEST_F(MapPages, TheDashesNeverStopOrJump) {
    Open();
    auto& drift = *Pager().currentPage()->myMapLine->Object().Get<MapLineAnimated>();
    const float period = 2 * drift.line->distanceCounter;
    for (const auto direction : {AnimateLine2DDirection::Forward, AnimateLine2DDirection::Backwards}) {
        drift.direction = direction;
        drift.speed = 60;
        drift.StartAnimating();
        for (int frame = 0; frame < 40; ++frame) {
            const float before = drift.offset();
            Frames();
            drift.line->DrawnPoints();
            // The offset may wrap at the period, and the remainder removes that: with a period of
            // 20, going from 19 to 1 counts as 2 and not as -18.
            const float moved = std::remainder(drift.offset() - before, period);
            ASSERT_NEAR(moved, direction == AnimateLine2DDirection::Forward ? 2 : -2, 0.01);
        }
    }

    // Dashes this short would need a huge number of points, so the line has to limit what it
    // draws.
    drift.line->distanceCounter = 1e-6f;
    EXPECT_LT(drift.line->DrawnPoints().size(), 5000u);
}

TEST_F(MapPages, ChangeOnceATurnIsOverAndTakeNoRequestMeanwhile) {
    Open();
    std::vector<int> shown;
    Pager().OnPageChanged.Add(Nobody, [&shown](int page) { shown.push_back(page); });
    Pager().GoToNextPage();
    Pager().GoTo_Instant(4);
    Pager().GoTo_Animated(3);
    EXPECT_TRUE(shown.empty());
    Step(0.5);

    Pager().FixedAnimation = ScrollManagerFixedAnimations::Instant;
    Pager().NoOrientationChange = Pager().forceNextPage = true;
    // These four requests follow each other without a frame between them and may cause only one
    // change, from page 1 to 2.
    for (int request = 0; request < 2; ++request) Pager().GoToNextPage();
    Pager().GoToPreviousPage();
    Pager().GoTo_Instant(2);
    EXPECT_EQ(shown, (std::vector{1, 2}));
    EXPECT_EQ(ActivePages(), "P2");
}

}  // namespace
}  // namespace zorvan
