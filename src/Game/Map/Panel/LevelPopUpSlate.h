#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Map/TileState.h"

namespace zorvan {

class Image;
class TButton;
class Text;

/// With the entry's index.
using ClickedLevelPopUpSlateHandler = Event<int>;

/// One level in the level panel.
class LevelPopUpSlate_Template : public Component {
public:
    Handle<SceneObject> SelectedEffect;
    Handle<Image> ButtonImage;
    Sprite StarLockedImg, StarUnlockedImg, StarBeatedImg;
    int IndexNumber = -1;
    ClickedLevelPopUpSlateHandler OnClick;

    virtual void Clicked() { OnClick.Raise(IndexNumber); }
    /// Returns the entry's index.
    virtual int Select();
    virtual void Deselect();
    /// `listener` replaces all others.
    virtual void Initialize(int indexNumber, Callback<int> listener, const LevelState& state);
};

/// Shows the level's state as a star.
class LevelPopUpSlate : public LevelPopUpSlate_Template {
public:
    Handle<TButton> Button;
    /// Shows the level's id. Optional.
    Handle<Text> LevelText;

    void Initialize(int indexNumber, Callback<int> listener, const LevelState& state) override;
};

}  // namespace zorvan
