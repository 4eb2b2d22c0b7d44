/*
 * Checks the tiles on the map and the panel that opens from them to choose a level. The tests
 * write wins into the player's history before the map opens, because the tiles and the panel take
 * their state from it. They then click tiles or call the map's listener directly, which also
 * allows lists of levels that no tile would send. Selection, locks and animations are read from
 * the panel's public fields.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Game/Map/MapTest.h"
#include "Game/Map/Panel/LevelPopUpSlate.h"

namespace zorvan {
namespace {

using LevelPanel = MapTest;

TEST_F(LevelPanel, TilesShowTheirProgressAndOnlyTheOpenOnePulses) {
    Win(1, 7);
    Open();
    // Leaves the page and returns, so the animator states are read after the tiles have been shown
    // again.
    Pager().GoTo_Instant(1);
    Pager().GoTo_Instant(0);
    std::string shown;
    for (int tile = 1; tile <= 3; ++tile) {
        shown += Tile(tile).TileImage->GetSprite().Name() + " " +
                 std::string(Tile(tile).TmpltAnimator->CurrentState()) + ";";
    }
    // Wins 1 to 7 complete tile 1 and give tile 2 two of its five levels, hence "open-2"; tile 3
    // has none.
    EXPECT_EQ(shown, "Tiles/beaten none;Tiles/open-2 lowPulse_loop;Tiles/locked none;");
}

TEST_F(LevelPanel, ATileWithTooFewSpritesShowsItsLast) {
    // Four wins would call for a later sprite, but with the list cut to two the tile falls back to
    // index 1.
    Win(1, 4);
    Open([](SceneObject& scene) {
        for (auto* tile : scene.GetAllBelow<TileButtonSlate>(true)) tile->TileUnlockedImgs.resize(2);
    });
    EXPECT_EQ(Tile(1).TileImage->GetSprite().Name(), "Tiles/open-1");
}

TEST_F(LevelPanel, StaysShutForATileThatCannotBePlayed) {
    Rules().UnlockLevelMode = UnlockLevelModeEnum::NextLevelForced;
    Win(1, 5);
    Open();
    // The refused cases are a beaten tile, a locked tile, a level beyond the table and an empty
    // list.
    Map().TileClickedListener(1, {1});
    Map().TileClickedListener(3, {11});
    Map().TileClickedListener(41, {201});
    Map().TileClickedListener(2, {});
    EXPECT_FALSE(Panel().isActive());
    Tile(2).Clicked();
    EXPECT_TRUE(Panel().isActive());
}

TEST_F(LevelPanel, PreselectsTheOpenLevelOrTheOneAfterTheLatestWin) {
    Win(1, 12);
    // Makes level 7 the latest win, so tile 2 preselects level 8 at index 2. Tile 3 preselects its
    // open level 13, also index 2, and the fully beaten tile 1 starts at 0.
    Win(7, 7);
    Open();
    for (const auto& [tile, index] : {std::pair{1, 0}, {2, 2}, {3, 2}}) {
        Tile(tile).Clicked();
        EXPECT_EQ(Panel().Selected_Index, index) << "on tile " << tile;
    }
}

TEST_F(LevelPanel, LetsThePlayerChooseAnyLevelThatIsNotLocked) {
    Win(1, 2);
    Open();
    Tap(Tile(1).Object());
    Step(0.6);
    // Level 3 at index 2 is open after two wins. Taps on the locked entries 4 and 3 leave the
    // selection as it was.
    for (const auto& [tapped, selected] : {std::pair{4, 2}, {0, 0}, {3, 0}}) {
        Tap(Panel().Levels_Buttons[tapped]->Object());
        Step(0.3);
        for (const auto& entry : Panel().Levels_Buttons) {
            EXPECT_EQ(entry->SelectedEffect->IsActive(), entry->IndexNumber == selected);
        }
    }
}

TEST_F(LevelPanel, ReusesItsEntriesAndLocksALevelWithoutAState) {
    Open();
    Tile(1).Clicked();
    // Two levels need two entries; the five made for the first opening are kept. Level 999 has no
    // state and so cannot be selected.
    Map().TileClickedListener(1, {1, 999});
    EXPECT_EQ(Panel().LevelsParent->GetAllBelow<LevelPopUpSlate>().size(), 2u);
    EXPECT_EQ(Panel().Levels_Buttons.size(), 5u);
    EXPECT_EQ(Panel().Selectable, (std::vector{true, false}));

    // Index 2 lies outside the two selectable levels, so Play has to warn instead of starting one.
    Panel().Selected_Index = 2;
    Panel().Play();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Warning: PopUpPanel: Error al darle al Play!"});
}

TEST_F(LevelPanel, ShakesItsPlayButtonAfterAWhileAndClosesAfterItsExit) {
    Open();
    Tile(1).Clicked();
    const auto shakes = [] { return Panel().PlayButtonAnimator->CurrentState() == "shake"; };
    // The first shake has to fall between 1.9 and 2.2 seconds after opening.
    EXPECT_FALSE(StepUntil(shakes, 1.9));
    EXPECT_TRUE(StepUntil(shakes, 0.3));
    Panel().DeactivatePopUp();
    EXPECT_TRUE(Panel().isActive());
    Step(0.5);
    EXPECT_FALSE(Panel().isActive());
}

}  // namespace
}  // namespace zorvan
