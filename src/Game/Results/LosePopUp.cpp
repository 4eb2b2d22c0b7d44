/*
 * Wires the two buttons of the lost-level pop-up to the choices of its base.
 */
#include "Game/Results/LosePopUp.h"

#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void LosePopUp::OnWake() {
    DefeatPopUp::OnWake();
    // Binding happens once, on waking, while InitializePopUp sets the buttons up for an opening.
    InitializeButtons();
}

void LosePopUp::InitializeButtons() {
    InitContinueButton();
    InitRetryButton();
}

void LosePopUp::InitContinueButton() {
    Bind(continueBtn, {this, &LosePopUp::Continue});
}

void LosePopUp::InitRetryButton() {
    Bind(retryBtn, {this, &LosePopUp::Retry});
}

void LosePopUp::InitializePopUp() {
    ShowButtons(*continueBtn, *retryBtn);
}

void LosePopUp::Continue() {
    // Ignored while the pop-up is not interactable.
    if (Interactable()) Choose(OnContinueAction);
}

}  // namespace zorvan
