#include "ZorvanPlugins/Widgets/SwitchController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace zorvan {

void SwitchController::SetState(bool on) {
    if (auto* animator = Object().Get<Animator>()) animator->Play(on ? "SwitchOn" : "SwitchOff");
    state = on;
    action();
}

void SwitchController::OnWake() {
    if (titleText) titleText->SetText(title);
    if (auto* button = Object().Get<Button>()) button->OnClick.Add(this, [this] { SetState(!state); });
}

void SwitchController::Label(bool on, const LocalizableString& text) {
    if (stateText) stateText->SetText(text);
    state = on;
}

}  // namespace zorvan
