#pragma once

#include <string>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;
class TButton;
class Image;
class Text;

/// A simple yes/no dialog that a screen can hold, outside the pop-up manager. Its animator's object has an
/// `AnimatorEvents`, whose `Callback` ends the state "Close".
class GenericPopUp : public Component {
public:
    static inline Handle<GenericPopUp> instance;

    Handle<SceneObject> blackback;
    Handle<Image> icon;
    /// `button` is the label of the yes button.
    Handle<Text> title, content, button;
    Handle<TButton> yesButton, noButton;
    Handle<Animator> animator;

    /// The texts are shown as they are. Without an `icon` the last one stays. The first answer or close counts.
    static void Open(std::string title, std::string content, std::string button, Action yesAction, Action noAction,
                     Sprite icon = {});
    static void Close();

    void DisableAnimator();
    void ShowSceneObject() { SetShown(true); }
    void HideSceneObject() { SetShown(false); }

    void OnWake() override;

private:
    void Answer(Action action);
    void SetShown(bool shown);

    Action yesAction, noAction;
    bool asking_ = false;
};

}  // namespace zorvan
