#pragma once

#include <string>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

class TButton;
class Text;

/// The clock, the moves and the settings button above the board. A scene may leave out any of them.
class TopPanelUI : public Component {
public:
    Handle<Text> movesText, timeText;
    Handle<TButton> settingsBtn;
    Color defaultColor, noTimeColor;
    /// The scale of the clock while time runs out. It repeats, and each peak above 1.185 ticks.
    Curve animationCurve = 1;

    void Initialize();
    void UpdateTime(const std::string& text);
    void UpdateMoves(int moves);
    void OnActiveNoTime(bool active);
    void InitNoTimeAnimation();
    void ShowSettingsPanel();

    void OnDisable() override { StopListening(); }

private:
    void StopListening();
    void OnActiveButtons(GEvent_ActiveButton& buttons);
    void Pulse();

    /// The seconds into the pulse.
    float timer = 0;
    bool activeNoTimeAnim = false;
};

}  // namespace zorvan
