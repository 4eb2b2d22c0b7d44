#pragma once

#include <string>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Callback.h"

namespace zorvan {

class JsonFields;

enum class PopUpType { YesNoPanel, OkPanel };
enum class PopUpResponse { Ok, Yes, No, ClickOutside };

/// What a standard pop-up says and how it behaves.
struct PopUpPreset {
    /// The entry that stands in for an unknown alias.
    static PopUpPreset Default(bool isDefault = true) {
        return {.Alias = "Default", .TitleText = "Default Popup", ._IsDefault = isDefault};
    }

    std::string Alias = "New PopUp Preset";
    PopUpType Type = PopUpType::OkPanel;
    std::string AliasOfThePrefabToUse = "Default";
    /// An empty title, text or picture is left out.
    std::string TitleText;
    std::string ContentText = "Contenido por defecto";
    Sprite ContentImage;
    /// Set for each showing, and emptied by the answer.
    Callback<PopUpResponse> ResponseCallback;
    bool StopTime = true;
    /// No backdrop: taps reach what lies behind.
    bool ClickThrough = false;
    bool ClickOutsideCloses = true;
    std::string OkText = "Ok", YesText = "Yes", NoText = "No";
    /// The texts are localization keys.
    bool AutoTranslate = true;
    bool _IsDefault = false;
    bool DisableBackButton = false;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
