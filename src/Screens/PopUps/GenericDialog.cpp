/*
 * Builds a dialog with a title, an icon, a text, one answer and a close button, whose contents are
 * set through GenericPopUp. It is made once with everything in place and then hidden.
 */
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/PopUps/StandardPopUps.h"
#include "ZorvanPlugins/PopUps/GenericPopUp.h"
#include "ZorvanPlugins/Widgets/AnimatorHooks.h"

namespace zorvan {
namespace {

Animator& AnimateGenericDialog(SceneObject& panel) {
    Animator& animator = panel.Add<Animator>();
    // Runs on real time, so the dialog still moves when the game's time stands still.
    animator.realTime = true;
    // Called at the end of "Close", when the panel has shrunk to 0, so that the dialog is not gone
    // before its animation is over.
    const Action hide(&panel.Add<AnimatorEvents>(), &AnimatorEvents::Callback);
    animator.Layer()
        .State("Open", Clip().Scale(panel, {{0, 0.75f}, {0.3f, 1, Ease::OutBack}}))
        .State("Close", Clip().Scale(panel, {{0, 1}, {0.16f, 0, Ease::In}}).AtEnd(hide));
    return animator;
}

}  // namespace

void BuildGenericPopUp(SceneObject& root) {
    root.Add<Canvas>(theme::order::StandardPopUp);
    GenericPopUp& dialog = root.Add<GenericPopUp>();
    Image& backdrop = kit::Plain(root, "blackback", Fill(), theme::Dim);
    backdrop.catchesTaps = true;
    dialog.blackback = backdrop.Object();

    const kit::Sheet sheet = kit::AddSheet(kit::Stage(root), {.height = 860});
    dialog.title = sheet.title;
    dialog.icon = kit::Picture(sheet.paper, "icon", At(anchor::Top, {0, -240}, Square(230)), "Large/fox");
    dialog.content = kit::Caption(sheet.paper, "content", At(anchor::Top, {0, -490}, {800, 230}), "");
    TButton& yes = kit::TextButton(sheet.paper, "yesButton", kit::Row(0), theme::Green, "");
    dialog.yesButton = yes;
    dialog.button = kit::CaptionOf(yes);
    dialog.noButton = sheet.AddCloseButton("noButton");
    // The animated object is the paper's parent, which leaves the backdrop at full size while the
    // panel scales.
    dialog.animator = AnimateGenericDialog(*sheet.paper.Parent());
    dialog.HideSceneObject();
}

}  // namespace zorvan
