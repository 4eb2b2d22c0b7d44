#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Map/TileState.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/GameFlow/GameBehaviour.h"

namespace zorvan {

class Animator;
class LevelPopUpSlate;
class PopUpPanel_MenuLevel;
class Template_Animation_UIPanel;
class Text;

/// The panel over the map that lists a tile's levels, preselects one and starts it.
class PopUpPanel_MenuLevel_Template : public Component, public HasInstance<PopUpPanel_MenuLevel> {
public:
    /// Shows the tile's number.
    Handle<Text> LevelNumberText;
    Handle<SceneObject> MainPopUpPanel, LevelsParent;
    /// Its root has a `LevelPopUpSlate`.
    Template ButtonSlatePrefab;

    int TileNumber_Current = -1;
    std::vector<int> Levels_Current;
    /// Made as they are needed, and used again.
    std::vector<Handle<LevelPopUpSlate>> Levels_Buttons;
    int Selected_Index = -1;
    UnlockLevelModeEnum Mode = UnlockLevelModeEnum::NextLevel;
    std::vector<bool> Selectable;

    bool isActive() const { return MainPopUpPanel && MainPopUpPanel->IsActive(); }
    /// A level that `states` lacks is locked.
    virtual void ActivatePopUp(int TileNumber, std::vector<int> levels, const LevelStates& states,
                               UnlockLevelModeEnum mode);
    virtual void DeactivatePopUp();
    virtual void Play();

    void OnWake() override;

protected:
    virtual void SpawnLevels(const LevelStates& states);
    virtual void SelectButtonListener(int index);
    virtual void ClickedALockedButton(int index) = 0;
    virtual void Select(int index);
    virtual void Deselect_All();
    virtual void Deactivate_All();

private:
    /// The entry after the level that was won last on this tile, or else the first.
    int IndexAfterLatestWin() const;
};

/// Pops in and out, and shakes its play button now and then.
class PopUpPanel_MenuLevel : public PopUpPanel_MenuLevel_Template {
public:
    Handle<Template_Animation_UIPanel> myAnimator;
    /// Has the state "shake".
    Handle<Animator> PlayButtonAnimator;

    void ActivatePopUp(int TileNumber, std::vector<int> levels, const LevelStates& states,
                       UnlockLevelModeEnum mode) override;
    void DeactivatePopUp() override;

protected:
    void ClickedALockedButton(int) override {}

private:
    Routine Shake();

    RoutineHandle shaker;
};

}  // namespace zorvan
