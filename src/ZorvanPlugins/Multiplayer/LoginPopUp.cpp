/*
 * Runs one sign-in dialogue. A tap shows the loading panel and asks the online component to sign
 * in; success records the result and closes, while failure hides the panel so that the player can
 * try again.
 */
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"

#include "Engine/Animation/Animator.h"
#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayer.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void LoginPopUp::OnWake() {
    Bind(signInBtn, {this, &LoginPopUp::SignIn});
    Bind(closeButton, {this, &LoginPopUp::ClosePopUp});
    signInBtn->OnClickDown_zero.Add(this, [this] { PressDown(signInBtn->myAnimator.Get()); });
    signInBtn->OnClickUp_zero.Add(this, [this] { PressUp(signInBtn->myAnimator.Get()); });
}

void LoginPopUp::InitializePopUp() {
    logged = false;
    loadingPanel->SetActive(false);
    Enter();
}

void LoginPopUp::ClosePopUp() {
    loadingPanel->SetActive(false);
    // The callback and the result are copied now, because opening the pop-up again resets `logged`
    // and `DoOnClose` can be replaced.
    Close({Nobody, [onClose = DoOnClose, signedIn = logged] { onClose(signedIn); }});
}

void LoginPopUp::SignIn() {
    // The visible loading panel doubles as the busy flag, so each way out of a sign-in has to hide
    // it.
    if (!IsOpen() || loadingPanel->IsActive()) return;
    ZorvanMultiplayer* online = ZorvanMultiplayer::i();
    if (!online) return OnAuthFailed();
    loadingPanel->SetActive(true);
    online->SignIn({ThisOpening(), [this] { OnAuthCompleted(); }}, {ThisOpening(), [this] { OnAuthFailed(); }});
}

void LoginPopUp::OnAuthCompleted() {
    logged = true;
    ClosePopUp();
}

void LoginPopUp::OnAuthFailed() {
    loadingPanel->SetActive(false);
    logged = false;
}

void LoginPopUp::PressDown(Animator* animator) {
    if (animator) animator->SetBool("pressed", true);
}

void LoginPopUp::PressUp(Animator* animator) {
    if (animator) animator->SetBool("pressed", false);
}

}  // namespace zorvan
