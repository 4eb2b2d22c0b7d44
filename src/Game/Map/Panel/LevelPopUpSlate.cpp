/*
 * Turns a level's state into a star sprite and a button that reports its index on a click;
 * Initialize must run before the entry is used, and runs again whenever the entry is given another
 * level.
 */
#include "Game/Map/Panel/LevelPopUpSlate.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

int LevelPopUpSlate_Template::Select() {
    SelectedEffect->SetActive(true);
    return IndexNumber;
}

void LevelPopUpSlate_Template::Deselect() {
    SelectedEffect->SetActive(false);
}

void LevelPopUpSlate_Template::Initialize(int indexNumber, Callback<int> listener, const LevelState&) {
    IndexNumber = indexNumber;
    // Entries are used again for other tiles, so without this a click would also reach the
    // listeners of earlier openings.
    OnClick.Clear();
    OnClick.Add(std::move(listener));
}

void LevelPopUpSlate::Initialize(int indexNumber, Callback<int> listener, const LevelState& state) {
    LevelPopUpSlate_Template::Initialize(indexNumber, std::move(listener), state);
    const bool locked = state.State == LevelStateEnum::Locked;
    ButtonImage->SetSprite(locked                                  ? StarLockedImg
                           : state.State == LevelStateEnum::Beated ? StarBeatedImg
                                                                   : StarUnlockedImg);
    Button->SetInteractable(!locked);
    if (LevelText) LevelText->SetText(std::to_string(state.Level_ID));
}

}  // namespace zorvan
