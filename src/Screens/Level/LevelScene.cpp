/*
 * Assembles a level from separate pieces on one canvas. The constructor makes the canvas, the
 * background and the stage, and each Add method then puts another layer on the stage or on the
 * canvas itself. Siblings are drawn in the order they were added, so the calls run from back to
 * front. BuildGame shows the sequence for a normal level.
 */
#include "Screens/Level/LevelScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Game/Hud/InGameUIController.h"
#include "Game/Hud/LevelEffects.h"
#include "Game/Hud/StartGameUI.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {
namespace {

InGameUIController& AddLevelDisplay(SceneObject& canvas) {
    canvas.Add<ResolutionChecker>();
    auto& display = canvas.Add<InGameUIController>();
    // Becomes the first child of the canvas, which AddLowTimeWarning counts on when it takes index
    // 1.
    display.background = kit::Background(canvas);
    return display;
}

void BuildStartLabel(SceneObject& object) {
    auto& word = object.Add<StartGameLabel>();
    word.label = kit::Headline(object, "label", At({}, {1000, 330}), "", 130);
    // Starts out transparent, as the clip does, so the word cannot flash up at full size before it
    // plays.
    auto& group = object.Add<CanvasGroup>(0);
    word.anim = object.Add<Animator>();
    // The word pops in over 0.28 seconds, holds until 0.75, then grows to 1.25 while it fades and
    // is gone at 0.95.
    word.anim->Layer().State(
        "StartGame", Clip()
                         .Scale(object, {{0, 0.4f}, {0.28f, 1, Ease::OutBack}, {0.75f, 1}, {0.95f, 1.25f, Ease::In}})
                         .Alpha(group, {{0, 0}, {0.1f, 1}, {0.75f, 1}, {0.95f, 0}}));
}

/// Lies behind the start labels from the first to the last, since the cards may have any colour.
void AddStartRibbon(SceneObject& stage, Vec2 offset) {
    constexpr float AnyWidth = 8000;
    SceneObject& holder = kit::Group(stage, "StartRibbon", At(offset, {}));
    SceneObject& ribbon =
        kit::Plain(holder, "Ribbon", At({}, {AnyWidth, 320}), theme::Violet.lip.WithAlpha(0.85f)).Object();
    for (const Vec2 edge : {anchor::Top, anchor::Bottom}) {
        kit::Plain(ribbon, "Edge", At(edge, {}, {AnyWidth, 8}), theme::Gold);
    }
    // Sits on the holder because "Hidden" switches the ribbon off, and the animator must still be
    // there to open it again.
    auto& animator = holder.Add<Animator>();
    animator.Layer()
        .State("Hidden", Clip().Active(ribbon, 0))
        .State("Open", Clip().Active(ribbon, 1).ScaleY(ribbon, {{0, 0}, {0.18f, 1, Ease::Out}}))
        .State("Close", Clip().ScaleY(ribbon, {{0, 1}, {0.15f, 0, Ease::Out}}))
        .Go("Close", "Hidden")
        .AfterClip();
    // The lambdas refer to the animator component, not to the local name, so they stay valid after
    // this function returns for as long as the component lives.
    GEvent_StartGameAnimData::RegisterListener(&animator, [&animator] { animator.Play("Open"); });
    StartGameUI::OnAnimationEnd.Add(&animator, [&animator] { animator.Play("Close"); });
}

}  // namespace

// Members are set up in the order in which the class declares them, whatever this list says.
// display_ must stay declared before stage_, so that the background lies behind the content, and
// canvas_ before both, as they are built on it.
LevelScene::LevelScene(SceneObject& scene)
    : scene_(scene),
      canvas_(kit::ScreenCanvas(scene, "GameCanvas")),
      display_(AddLevelDisplay(canvas_)),
      stage_(kit::Stage(canvas_)) {}

void LevelScene::AddLowTimeWarning() {
    constexpr float Depth = 190;
    SceneObject& panel = kit::Group(canvas_, "NoTimePanel");
    // Just over the background, so that it tints no card.
    panel.SetSiblingIndex(1);
    const Color red = theme::Coral.face;
    const auto glow = [&](Vec2 from, Vec2 to, Vec2 inwards, float angle) {
        // Squaring `inwards` drops its sign and leaves the thickness. For the top edge the place
        // is stretched between the corners, 190 high and moved down by 95, so its outer side meets
        // the edge of the canvas. `from` must be the lower or left corner, as it becomes the
        // minimum anchor.
        const Place edge{from, to, inwards * (Depth / 2), inwards * inwards * Depth};
        kit::Plain(panel, "Edge", edge, theme::White).Object().Add<UIGradient>(red, red.WithAlpha(0), angle);
    };
    glow(anchor::TopLeft, anchor::TopRight, {0, -1}, 0);
    glow(anchor::BottomRight, anchor::TopRight, {-1, 0}, 90);
    glow(anchor::BottomLeft, anchor::BottomRight, {0, 1}, 180);
    glow(anchor::BottomLeft, anchor::TopLeft, {1, 0}, 270);
    // A quick rise to 0.9 and a slow fall. The first and last keys are both 0.4, so the loop has
    // no jump.
    Clip beat = Clip().Alpha(panel.Add<CanvasGroup>(0), {{0, 0.4f}, {0.2f, 0.9f}, {1, 0.4f}}).Loop();
    panel.Add<Animator>().Layer().State("Beat", std::move(beat));
    panel.Add<NoTimePanel>();
}

void LevelScene::AddStartLabels() {
    constexpr Vec2 Middle{0, 70};
    // Added before the labels so that it lies behind them, and at the same offset so that they
    // stay centred on it.
    AddStartRibbon(stage_, Middle);
    kit::Group(stage_, "StartGameUI", At(Middle, {})).Add<StartGameUI>().labelTemplate = {"StartLabel",
                                                                                          BuildStartLabel};
}

// Goes on the canvas instead of the stage, so that it also hides what lies outside the column. The
// sheet catches taps, which keeps them from the buttons behind it.
void LevelScene::AddCover() {
    SceneObject& holder = kit::Group(canvas_, "Cover");
    Image& sheet = kit::Plain(holder, "FakeBackground", Fill(), theme::White);
    sheet.Object().Add<UIGradient>(theme::Brand.top, theme::Brand.bottom);
    sheet.catchesTaps = true;
    auto& cover = holder.Add<FakeFadeCanvas>();
    cover.isSingleton = true;
    cover.FakeBackground = sheet;
}

// The controller has to exist before the board, which uses it, and the cover comes last to lie
// over everything. The LevelScene is just a builder: it holds references, and the objects stay in
// the scene when it goes.
void BuildGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<GameController>();
    level.AddBoard();
    level.AddBars();
    level.AddHintTutorial();
    level.AddCover();
}

}  // namespace zorvan
