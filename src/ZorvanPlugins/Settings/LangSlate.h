#pragma once

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

class CanvasGroup;
class Image;
class TButton;

/// One row of the language list. The selected row is the taller one.
class LangSlate : public Component {
public:
    static constexpr float SelectedHeight = 140, UnselectedHeight = 100;

    /// The looks of the selected row and of the others.
    Handle<SceneObject> ActiveGO, InactiveGO;
    Handle<CanvasGroup> myCG;
    Handle<TButton> button;

    void SetTo(bool Active);
    /// Hides both looks until it is called with false.
    void ForceDeactivateAll(bool deactivate);
    void SetInteractable(bool interactable);
    /// Fades and shrinks the row as `visibility` falls from 1 to 0. One that can hardly be seen takes no taps.
    void SetVisibility(float visibility);

private:
    void ShowLook();

    bool active = false, ForceDeactive = false;
};

using SettignsLanguageDictionary_LangSlate = SerializableDictionary<Language, Handle<LangSlate>>;
using SettignsLanguageDictionary_Image = SerializableDictionary<Language, Handle<Image>>;
using SettignsLanguageDictionary_CanvasGroup = SerializableDictionary<Language, Handle<CanvasGroup>>;

}  // namespace zorvan
