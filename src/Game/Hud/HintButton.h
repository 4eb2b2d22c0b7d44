#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

class Animator;
class CanvasGroup;
class Text;

/// Shows how many hints the player has, and asks for one. It then waits until the buttons are switched on again.
class HintButton : public Component, public PointerHandler {
public:
    /// Has "pressed" set while the finger is down.
    Handle<Animator> anim;
    Handle<Text> amountText;
    /// Dimmed while there is no hint to give.
    Handle<CanvasGroup> canvasGroup;

    void Initialize() { UpdateHintAmount(); }
    void UpdateHintAmount();

    void OnWake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(TakesTaps()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

private:
    bool TakesTaps() const;
    void SetPressed(bool pressed);
    void ShowAmount(int hints);
    void OnUpdateHintAmount();
    void OnActiveButtons(GEvent_ActiveButton& buttons) { active = buttons.active; }

    bool active = true;
};

}  // namespace zorvan
