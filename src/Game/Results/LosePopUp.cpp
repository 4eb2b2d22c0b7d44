#include "Game/Results/LosePopUp.h"

#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void LosePopUp::OnWake() {
    DefeatPopUp::OnWake();
    Bind(continueBtn, {this, &LosePopUp::Continue});
    Bind(retryBtn, {this, &LosePopUp::Retry});
}

void LosePopUp::InitializePopUp() {
    ShowButtons(*continueBtn, *retryBtn);
}

void LosePopUp::Continue() {
    if (Interactable()) Choose(OnContinueAction);
}

}  // namespace zorvan
