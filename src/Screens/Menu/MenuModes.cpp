/*
 * Builds the menu's ways into a level: the play, easy and arcade buttons, the hand for new players
 * and the panel with the easy mode. AddModes and AddEasyModePanel both store what they make in the
 * controller, which reaches the buttons, the hand and the animator through these fields. The easy
 * panel is shown and hidden by its animator, which follows the bool "active".
 */
#include "Engine/Animation/Animator.h"
#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Menu/MenuController.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "Screens/Results/MenuParts.h"

namespace zorvan::menu {
namespace {

// The lower two buttons together are as wide as the upper one: easy spans -420 to -140 and arcade
// -116 to 420, with a gap of 24. Change one width and the other has to follow.
constexpr Place PlayPlace = At({0, -48}, {840, 190});
constexpr Place EasyPlace = At({-280, -256}, {280, 156});
constexpr Place ArcadePlace = At({152, -256}, {536, 156});

void AddArcade(SceneObject& stage, MenuController& controller) {
    controller.arcadeButton = AddArcadeButton(stage, "arcadeButton", ArcadePlace, "<ARCADE>");
    PopInButton(*controller.arcadeButton->button, 0.22f);
}

/// Shows a new player where to begin.
SceneObject& AddWelcomingHand(SceneObject& stage) {
    // Hangs on the right half of the play button, at (295, -50), and follows it if PlayPlace
    // moves. The group turns and pops in while the picture inside it bobs, so the motions work on
    // separate objects.
    SceneObject& welcome = kit::Group(stage, "NewProfilePanel", At(PlayPlace.position + Vec2{295, -2}, {}));
    welcome.rect.SetRotation(28);
    kit::Bob(kit::Picture(welcome, "Hand", At({}, Square(150)), "Kit/hand").Object(), 12, 1);
    kit::PopIn(welcome, 0.8f);
    // Built hidden. The caller hands it to the controller as NewProfilePanel, through which it can
    // be shown.
    welcome.SetActive(false);
    return welcome;
}

// The animator sits on the holder, not on the sheet, because "Closed" deactivates the sheet and
// would take an animator on it along.
Animator& AnimateEasyModePanel(SceneObject& holder, SceneObject& sheet) {
    Animator& animator = holder.Add<Animator>();
    AnimatorLayer& layer = animator.Layer();
    layer.State("Closed", Clip().Active(sheet, 0))
        .State("In", Clip().Active(sheet, 1).Scale(sheet, {{0, 0.6f}, {0.25f, 1, Ease::OutBack}}))
        .State("Out", Clip().Scale(sheet, {{0, 1}, {0.12f, 0.6f, Ease::In}}));
    layer.GoFromAny("In").If("active");
    // Closing takes two steps: "Out" shrinks the sheet for 0.12 seconds, and once that clip is
    // over "Closed" deactivates it. A direct way to "Closed" would cut the shrinking off.
    layer.Go("In", "Out").If("active", false);
    layer.Go("Out", "Closed").AfterClip();
    return animator;
}

}  // namespace

void AddModes(SceneObject& stage, MenuController& controller) {
    controller.playButton = kit::TextButton(stage, "playButton", PlayPlace, theme::Green, "<PLAY>");
    PopInButton(*controller.playButton, 0.12f);
    controller.showNormalModesButton =
        kit::TextButton(stage, "showNormalModesButton", EasyPlace, theme::Violet, "<EASY>");
    PopInButton(*controller.showNormalModesButton, 0.18f);
    AddArcade(stage, controller);
    kit::InReadingOrder(stage, {controller.showNormalModesButton->Object(), controller.arcadeButton->Object()});
    controller.NewProfilePanel = AddWelcomingHand(stage);
}

void AddEasyModePanel(SceneObject& stage, MenuController& controller) {
    // Reaches from -169 down to -639, so it covers the easy and arcade buttons but ends below the
    // play button, whose lower edge is at -143.
    SceneObject& holder = kit::Group(stage, "NormalModes", At({0, -404}, {theme::PanelWidth + 20, 470}));
    const kit::Slab sheet = kit::AddSlab(holder, "Sheet", Fill(), theme::Sheet, theme::PanelCorner, 18);
    // Keeps taps on the paper from reaching the buttons that lie under it.
    sheet.face.catchesTaps = true;
    SceneObject& paper = sheet.face.Object();
    kit::Picture(paper, "Picture", At(anchor::TopLeft, {150, -130}, Square(170)), "Large/fox");
    kit::Caption(paper, "Text", At(anchor::Top, {70, -130}, {560, 200}), "<EASY_TEXT>", {.size = 46});
    const Place play = At(anchor::Bottom, {0, 120}, kit::RowSize);
    controller.playEasyModeButton = kit::TextButton(paper, "playEasyModeButton", play, theme::Violet, "<EASY_PLAY>");
    controller.closeNormalModesButton =
        kit::CloseButton(sheet.root, anchor::TopRight, {-28, -28}, "closeNormalModesButton");
    controller.normalModesAnimator = AnimateEasyModePanel(holder, sheet.root);
    // Matches the state "Closed", so the sheet is not seen before it is first opened.
    sheet.root.SetActive(false);
}

}  // namespace zorvan::menu
