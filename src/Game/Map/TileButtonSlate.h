#pragma once

#include <optional>

#include "Engine/Assets/Sprite.h"
#include "Game/Map/TileCanvas.h"
#include "Game/Map/TileState.h"

namespace zorvan {

class Animator;
class TButton;
class Text;

/// The button of a tile on the map. It takes its state once, as the map starts.
class TileButtonSlate_Template : public IIsATile {
public:
    Handle<Text> LevelText;
    Handle<Image> TileImage;
    Sprite TileBeatedImg, TileLockedImg;
    /// By the number of levels beaten.
    std::vector<Sprite> TileUnlockedImgs;
    std::vector<int> ListOfLevels;
    /// Nothing for a tile that the level table lacks.
    std::optional<TileState> myState;
    TileMenuButtonClickedHandler OnTileClicked;

    virtual void Clicked() { OnTileClicked.Raise(TileNumber, ListOfLevels); }

    void OnWake() override;
    void OnDisable() override;

protected:
    virtual void InitializeTileState(const TileState& tileState) = 0;

private:
    void InitializeTile(const TileStates& dictionary);
};

/// Pulses while the tile is open and not yet beaten, by its animator's states "lowPulse_loop" and "none".
class TileButtonSlate : public TileButtonSlate_Template {
public:
    Handle<TButton> myButton;
    Handle<Animator> TmpltAnimator;

    void OnEnable() override;

protected:
    void InitializeTileState(const TileState& tileState) override;

private:
    Sprite SpriteFor(const TileState& tileState) const;
    void Pulse(bool on);
};

}  // namespace zorvan
