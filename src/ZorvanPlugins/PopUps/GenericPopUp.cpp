/*
 * Fills one shared dialog with a question and runs the action of the button that is clicked. The
 * static Open and Close act on the instance that woke last. asking_ is on from Open to the first
 * answer or close, and Close plays the clip whose end calls HideSceneObject.
 */
#include "ZorvanPlugins/PopUps/GenericPopUp.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Widgets/AnimatorHooks.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void GenericPopUp::OnWake() {
    instance = this;
    yesButton->OnClick.Add(this, [this] { Answer(yesAction); });
    noButton->OnClick.Add(this, [this] { Answer(noAction); });
    animator->Object().GetOrAdd<AnimatorEvents>().callback = {this, &GenericPopUp::HideSceneObject};
}

void GenericPopUp::Open(std::string title, std::string content, std::string button, Action yesAction, Action noAction,
                        Sprite icon) {
    // Without a dialog the question is dropped, and neither action runs.
    if (!instance) return;
    GenericPopUp& dialog = *instance;
    if (icon) dialog.icon->SetSprite(std::move(icon));
    dialog.title->SetText(std::move(title));
    dialog.content->SetText(std::move(content));
    dialog.button->SetText(std::move(button));
    dialog.yesAction = std::move(yesAction);
    dialog.noAction = std::move(noAction);
    dialog.asking_ = true;
    // Hiding it first rewinds a closing clip, which would otherwise go on to hide the new question.
    dialog.HideSceneObject();
    // DisableAnimator may have switched it off since the last question.
    dialog.animator->SetEnabled(true);
    dialog.ShowSceneObject();
}

void GenericPopUp::Close() {
    if (!instance || !std::exchange(instance->asking_, false)) return;
    // A further click during the closing clip finds empty actions.
    instance->yesAction = instance->noAction = {};
    instance->animator->SetEnabled(true);
    instance->animator->Play("Close");
}

// The action is a copy, because Close clears the stored ones. It runs last so that it can open a
// new question without closing it again.
void GenericPopUp::Answer(Action action) {
    Close();
    action();
}

void GenericPopUp::DisableAnimator() {
    animator->SetEnabled(false);
}

void GenericPopUp::SetShown(bool shown) {
    if (blackback) blackback->SetActive(shown);
    animator->Object().SetActive(shown);
}

}  // namespace zorvan
