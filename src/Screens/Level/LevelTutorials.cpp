// The tutorials that lie over a level.

#include "Game/Hud/HintButton.h"
#include "Game/Hud/InGameUIController.h"
#include "Game/Tutorial/Tutorial.h"
#include "Game/Tutorial/TutorialBlockers.h"
#include "Game/Tutorial/TutorialComponent_Arrow.h"
#include "Game/Tutorial/TutorialComponents.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Level/LevelScene.h"
#include "ZorvanPlugins/Widgets/UIRayCastReciever.h"

namespace zorvan {
namespace {

/// Beyond the edges of any window.
constexpr float FarOff = 8000;
constexpr float TutorialFade = 0.25f;

// The alias serves both as the object's name and as the key stored in the Tutorial. The Tutorial
// component sits on the outer object and only the panel beneath it is switched off, so the
// component itself stays active while the tutorial is closed.
Tutorial& AddTutorial(SceneObject& stage, const std::string& alias) {
    auto& tutorial = kit::Group(stage, alias).Add<Tutorial>();
    tutorial.Alias = alias;
    tutorial.MainPanel = kit::Group(tutorial.Object(), "MainPanel");
    tutorial.MainPanel->SetActive(false);
    return tutorial;
}

// The part is listed in Components as soon as it is added, in the order of the calls, and the
// caller fills in its fields afterwards through the returned reference.
template <class Kind>
Kind& AddTutorialPart(Tutorial& tutorial, SceneObject& object) {
    Kind& part = object.Add<Kind>();
    tutorial.Components.push_back(part);
    return part;
}

/// `object` fades in with the tutorial; or after `delay`, and then it grows too.
void ComesAndGoes(Tutorial& tutorial, SceneObject& object, float delay = 0) {
    auto& label = AddTutorialPart<TutorialComponent_Label>(tutorial, object);
    label.Label_CG = object.Add<CanvasGroup>();
    label.Label_RT = object;
    // Growth depends on the delay: the hint bubble at 0.15 and the mode's sheet at 0.1 grow, while
    // the shades keep the default 0 and just fade. A spotlight's shade that grew would carry its
    // hole off the target meanwhile.
    label.AnimateScale = delay > 0;
    label.Animation_Delay = delay;
    label.AnimationTime = TutorialFade;
}

void AddTutorialBlock(Tutorial& tutorial, bool throughout) {
    // The negative inset pushes each edge 8000 units outside the panel. Later siblings lie on top,
    // so the point at which a caller adds the block decides which parts it covers.
    SceneObject& object = kit::Group(*tutorial.MainPanel, "Blocker", Fill(-FarOff));
    auto& block = AddTutorialPart<TutorialComponentBlock>(tutorial, object);
    block.Blocker = object.Add<UIRayCastReciever>();
    block.Block_Through_Tutorial = throughout;
}

/// Dims and blocks all but `target`. Answers the hole, which others can be anchored to.
SceneObject& AddSpotlight(Tutorial& tutorial, SceneObject& target) {
    SceneObject& shade = kit::Group(*tutorial.MainPanel, "Shade");
    ComesAndGoes(tutorial, shade);
    auto& mask = AddTutorialPart<TutorialComponent_RCMask>(tutorial, shade);
    mask._Target.RectTransform = target;
    // It starts where it will be put, as it is drawn once before that.
    const Rect& rect = target.rect;
    mask.Mask = kit::Group(shade, "Mask", {rect.AnchorMin(), rect.AnchorMax(), rect.Position(), rect.SizeDelta()});
    // One blocker for each side of the hole. They get no place here and are handed to the mask as
    // bare objects.
    for (int side = 0; side < 4; ++side) {
        mask.Blockers.push_back(kit::Group(shade, "Blocker").Add<UIRayCastReciever>().Object());
    }

    // The blockers overlap, so the dimming is drawn apart from them, in pieces that do not.
    SceneObject& rim = kit::Group(*mask.Mask, "Rim", Fill({-26, -44, -36, -26}));
    rim.Add<Image>("Kit/hole", theme::Dim);
    const auto dim = [&rim](Place place) { kit::Plain(rim, "Dim", place, theme::Dim); };
    // Centred 4000 above the rim's top edge and 8000 high, this piece ends exactly on that edge.
    // It is 16000 wide, so together with the bottom piece it covers the corners too.
    dim(At(anchor::Top, {0, FarOff / 2}, {2 * FarOff, FarOff}));
    dim(At(anchor::Bottom, {0, -FarOff / 2}, {2 * FarOff, FarOff}));
    // The side pieces stretch between the rim's bottom and top with no height of their own, so
    // they meet the top and bottom pieces without overlapping. An overlap would show as a darker
    // patch, the dimming being translucent.
    dim({anchor::BottomLeft, anchor::TopLeft, {-FarOff / 2, 0}, {FarOff, 0}});
    dim({anchor::BottomRight, anchor::TopRight, {FarOff / 2, 0}, {FarOff, 0}});
    return *mask.Mask;
}

/// A hand that keeps tapping `hole` from its left.
void AddTappingHand(Tutorial& tutorial, SceneObject& hole) {
    SceneObject& hand = kit::Group(*tutorial.MainPanel, "Hand", At({}, {}));
    Rect& picture = kit::Picture(hand, "Picture", At({}, Square(230)), "Kit/hand").GetRect();
    // The pivot is the point of the picture that lies on the hand's own position, near the top
    // edge and left of the middle. The turn goes round it, so that point stays put whatever the
    // angle.
    picture.SetPivot({0.375f, 0.98f}).SetRotation(-70);
    auto& arrow = AddTutorialPart<TutorialComponent_Arrow>(tutorial, hand);
    arrow.Arrow_RT = hand;
    arrow.Arrow_CG = hand.Add<CanvasGroup>();
    // Both ends hang on the hole rather than on the panel, so the hand's path moves with the
    // target. It runs from 80 units left of the hole's left edge to 14 units inside it, rising by
    // 30.
    arrow.InitialPos.RectTransform = kit::Group(hole, "HandFar", At(anchor::Left, {-80, -30}, {}));
    arrow.FinalPos.RectTransform = kit::Group(hole, "HandNear", At(anchor::Left, {14, 0}, {}));
    arrow.AnimationTime = TutorialFade;
    arrow.Animation_Delay = 0.25f;
    arrow.PointingTime = arrow.PingPong_BackTime = 0.45f;
    arrow.PingPong = true;
    arrow.PingPong_BackAlpha = 1;
}

void AddHintBubble(Tutorial& tutorial) {
    const Place place = At(anchor::Bottom, {0, theme::BannerHeight + 490}, {1000, 380});
    const kit::Slab bubble = kit::AddSlab(*tutorial.MainPanel, "Bubble", place, theme::Sheet, 56);
    SceneObject& paper = bubble.face.Object();
    // A square turned by 45 degrees and centred on the lower edge, so that one corner sticks out
    // as the tail. Half its diagonal is about 59 units, a little less with the rounded corner.
    Image& tail = kit::Rounded(paper, "Tail", At(anchor::BottomRight, {-110, 0}, Square(84)), theme::Paper, 14);
    tail.GetRect().SetRotation(45);
    kit::Picture(paper, "Bulb", At(anchor::Left, {150, 0}, Square(230)), "Large/light-bulb");
    // Title and text share a column: the title's centre is at 500 + 115 = 615 of the bubble's
    // 1000, so it runs from 280 to 950, just as the text does with insets of 280 and 50. The bulb
    // ends at 265.
    kit::Caption(paper, "Title", At(anchor::Top, {115, -86}, {670, 96}), "<HINT_TITLE>",
                 {.size = 68, .color = theme::Violet.face});
    kit::Caption(paper, "Text", Fill({280, 140, 50, 36}), "<HINT_TUTORIAL_TEXT>", {.size = 46});
    ComesAndGoes(tutorial, bubble.root, 0.15f);
}

}  // namespace

void LevelScene::AddHintTutorial() {
    Tutorial& tutorial = AddTutorial(stage_, GameController::HintTutorial);
    // The spotlight comes first, as the hand needs its hole. The hint button must already be in
    // display_ by now, as its object is the target.
    SceneObject& hole = AddSpotlight(tutorial, display_.hintBtn->Object());
    AddHintBubble(tutorial);
    AddTappingHand(tutorial, hole);
    AddTutorialBlock(tutorial, false);
}

void LevelScene::AddModeTutorial(const ModeTutorial& mode) {
    Tutorial& tutorial = AddTutorial(stage_, mode.alias);
    // Added before the sheet, so it lies beneath the OK button and does not take that button's
    // taps.
    AddTutorialBlock(tutorial, true);
    ComesAndGoes(tutorial, kit::Plain(*tutorial.MainPanel, "Shade", Fill(-FarOff), theme::Dim).Object());

    // The sheet gets a holder of its own so that it can grow and come in late, while the shade
    // next to it fades in place from the start.
    SceneObject& holder = kit::Group(*tutorial.MainPanel, "Sheet");
    SceneObject& paper = kit::AddSheet(holder, {.title = mode.title, .height = 1090}).paper;
    kit::AddHero(paper, mode.picture);
    kit::AddMessage(paper, mode.text, 5);
    tutorial.acceptBtn = kit::TextButton(paper, "acceptBtn", kit::Row(0), theme::Green, "<OK>");
    ComesAndGoes(tutorial, holder, 0.1f);
}

}  // namespace zorvan
