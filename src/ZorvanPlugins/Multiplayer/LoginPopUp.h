#pragma once

#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class Animator;

/// Invites the player to sign in. It stays open after a failed try, and closes by itself after a good one.
class LoginPopUp : public AdvancedPopUp {
public:
    /// Set by whoever opens the pop-up. Runs once it has closed, with whether the player signed in.
    static inline Callback<bool> DoOnClose;

    /// Shown while a sign-in runs.
    Handle<SceneObject> loadingPanel;
    Handle<TButton> signInBtn, closeButton;
    bool logged = false;

    void OnWake() override;
    void ClosePopUp() override;
    void InitializePopUp() override;

    /// Does nothing while a sign-in runs.
    void SignIn();
    void OnAuthCompleted();
    void OnAuthFailed();
    static void PressDown(Animator* animator);
    static void PressUp(Animator* animator);
};

}  // namespace zorvan
