/*
 * Switches a language row between its two looks and sets its height, opacity and scale.
 */
#include "ZorvanPlugins/Settings/LangSlate.h"

#include "Engine/UI/Canvas.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void LangSlate::SetTo(bool Active) {
    active = Active;
    ShowLook();
    GetRect().SetSize({GetRect().Size().x, active ? SelectedHeight : UnselectedHeight});
}

void LangSlate::ForceDeactivateAll(bool deactivate) {
    // The selection itself is kept, so the right look returns when this is lifted.
    ForceDeactive = deactivate;
    ShowLook();
}

void LangSlate::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void LangSlate::SetVisibility(float visibility) {
    myCG->SetAlpha(visibility);
    myCG->interactable = myCG->catchesTaps = visibility > 0.05f;
    // The scale runs from 0.9 to 1, so a visibility of 0.5 gives 0.95.
    GetRect().SetScale(0.9f + 0.1f * visibility);
}

void LangSlate::ShowLook() {
    ActiveGO->SetActive(active && !ForceDeactive);
    InactiveGO->SetActive(!active && !ForceDeactive);
}

}  // namespace zorvan
