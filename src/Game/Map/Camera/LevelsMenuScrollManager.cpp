/*
 * Adapts the map's camera to the levels menu. From wake to disable it waits for the menu's call to
 * choose the opening page, which it does in the fixed mode only. Requests to turn a page pass
 * through here first, and reach the base class only if nothing covers the map and no lock holds.
 */
#include "Game/Map/Camera/LevelsMenuScrollManager.h"

#include "Game/Map/LevelsMenuManager.h"
#include "Game/Map/Panel/PopUpPanel_MenuLevel.h"
#include "Game/Map/TileCanvas.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

bool IsMapCovered() {
    const auto* panel = PopUpPanel_MenuLevel::i();
    return (panel && panel->isActive()) || PopUp::IsAnyPopUpActive();
}

}  // namespace

void LevelsMenuScrollManager::OnWake() {
    LevelsMenuScrollManager_Template::OnWake();
    auto* map = LevelsMenuManager::i();
    if (map) map->OnStartLevelsMenu_5_InitialPage.Add(this, &LevelsMenuScrollManager::GoToInitialPage);
}

void LevelsMenuScrollManager::OnDisable() {
    if (auto* map = LevelsMenuManager::i()) map->OnStartLevelsMenu_5_InitialPage.RemoveAll(this);
    LevelsMenuScrollManager_Template::OnDisable();
}

void LevelsMenuScrollManager::GoToInitialPage() {
    if (!IsFixed()) return;
    const Profile* profile = GameFlow::CurrentProfile();
    const int unlocked = profile ? profile->UnlockTileAnimation : -1;
    // With 7 in the profile the page of tile 6 opens, the one just completed. Tile 1 has none
    // before it, and without a profile -1 fails the test, so both lead to the last unlocked tile.
    const bool justCompletedATile = unlocked >= 2 && unlocked <= DBReader::GetMaxTile();
    GoTo_Instant(WhereIsThisTile(justCompletedATile ? unlocked - 1 : LevelsMenuManager::i()->LastTileUnlocked()));
}

void LevelsMenuScrollManager::GoToNextPage() {
    if (NoOrientationChange && !forceNextPage) return;
    // The permission holds for one request, and is spent even if a pop-up then blocks the turn.
    forceNextPage = false;
    if (!IsMapCovered()) LevelsMenuScrollManager_Template::GoToNextPage();
}

void LevelsMenuScrollManager::GoToPreviousPage() {
    if (!NoOrientationChange && !IsMapCovered()) LevelsMenuScrollManager_Template::GoToPreviousPage();
}

Vec2 LevelsMenuScrollManager::MoneyPosition() {
    for (const auto& page : TileCanvases()) {
        if (page->Object().IsActive() && page->MoneyPositionRT) return page->MoneyPositionRT->rect.WorldPosition();
    }
    // The origin when no active page has such a spot.
    return {};
}

}  // namespace zorvan
