/*
 * Ties a tile's button to the map manager. On waking it subscribes to the manager's start event,
 * and when that is raised it registers itself, sends its clicks to the manager and shows its state
 * as sprite, interactability and pulse. Enabling it again only restores the pulse from the stored
 * state, as OnWake alone subscribes.
 */
#include "Game/Map/TileButtonSlate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Game/Map/LevelsMenuManager.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void TileButtonSlate_Template::OnWake() {
    auto* map = LevelsMenuManager::i();
    if (map) map->OnStartLevelsMenu_2_TilesStart.Add(this, &TileButtonSlate_Template::InitializeTile);
}

void TileButtonSlate_Template::OnDisable() {
    if (auto* map = LevelsMenuManager::i()) map->OnStartLevelsMenu_2_TilesStart.RemoveAll(this);
}

void TileButtonSlate_Template::InitializeTile(const TileStates& dictionary) {
    LevelsMenuManager* map = LevelsMenuManager::i();
    map->RegisterThisTile(TileNumber, dynamic_cast<TileButtonSlate*>(this));
    OnTileClicked.Add(map, &LevelsMenuManager::TileClickedListener);
    // A tile without an entry is still registered and can report clicks, but keeps the look it
    // had.
    if (!dictionary.contains(TileNumber)) return;
    myState = dictionary.at(TileNumber);
    InitializeTileState(*myState);
}

void TileButtonSlate::OnEnable() {
    if (myState) Pulse(myState->State == TileStateEnum::Unlocked);
}

void TileButtonSlate::InitializeTileState(const TileState& tileState) {
    const bool open = tileState.State == TileStateEnum::Unlocked;
    const bool replays = LevelsMenuManager::UnlockLevelMode() != UnlockLevelModeEnum::NextLevelForced;
    TileImage->SetSprite(SpriteFor(tileState));
    myButton->SetInteractable(open || (tileState.State == TileStateEnum::Beated && replays));
    Pulse(open);
}

Sprite TileButtonSlate::SpriteFor(const TileState& tileState) const {
    if (tileState.State == TileStateEnum::Locked) return TileLockedImg;
    if (tileState.State == TileStateEnum::Beated) return TileBeatedImg;
    if (TileUnlockedImgs.empty()) return TileImage->GetSprite();
    // With 3 sprites, 1 beaten level shows sprite 1 and 5 show sprite 2. The list must not be
    // empty here, as size() - 1 would wrap round.
    return TileUnlockedImgs[std::min(tileState.CompletedLevels().size(), TileUnlockedImgs.size() - 1)];
}

void TileButtonSlate::Pulse(bool on) {
    if (!TmpltAnimator) return;
    if (on) TmpltAnimator->speed = 0.5f;
    TmpltAnimator->GetRect().SetScale(1);
    TmpltAnimator->Play(on ? "lowPulse_loop" : "none");
}

}  // namespace zorvan
