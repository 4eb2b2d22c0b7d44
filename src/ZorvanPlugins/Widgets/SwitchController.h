#pragma once

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/VantuLocalization/LocalizableString.h"

namespace zorvan {

class Text;

/// An on/off switch. Its object has a `Button`, and an animator with the states "SwitchOn" and "SwitchOff".
class SwitchController : public Component {
public:
    /// Both are optional.
    Handle<Text> titleText, stateText;
    LocalizableString title, onText, offText;
    bool state = false;
    /// Runs after each `SetState`, and so after each tap.
    Action action;

    void SetState(bool on);
    /// These only change the state and its text.
    void On() { Label(true, onText); }
    void Off() { Label(false, offText); }

    void OnWake() override;

private:
    void Label(bool on, const LocalizableString& text);
};

}  // namespace zorvan
