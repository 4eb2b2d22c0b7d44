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
    display.background = kit::Background(canvas);
    return display;
}

void BuildStartLabel(SceneObject& object) {
    // The cards behind it may have any colour.
    Image& ribbon = kit::Plain(object, "Ribbon", At({}, {8000, 340}), theme::Violet.lip.WithAlpha(0.88f));
    for (const Vec2 edge : {anchor::Top, anchor::Bottom}) kit::Plain(ribbon.Object(), "Edge", At(edge, {}, {8000, 8}), theme::Gold);
    auto& word = object.Add<StartGameLabel>();
    word.label = kit::Headline(object, "label", At({}, {1000, 330}), "", 130);
    auto& group = object.Add<CanvasGroup>(0);
    word.anim = object.Add<Animator>();
    word.anim->Layer().State(
        "StartGame", Clip()
                         .ScaleY(ribbon.Object(), {{0, 0.3f}, {0.15f, 1, Ease::Out}})
.Scale(word.label->Object(), {{0, 0.4f}, {0.28f, 1, Ease::OutBack}, {0.75f, 1}, {0.95f, 1.25f, Ease::In}})
                         .Alpha(group, {{0, 0}, {0.1f, 1}, {0.75f, 1}, {0.95f, 0}}));
}

}  // namespace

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
        const Place edge{from, to, inwards * (Depth / 2), inwards * inwards * Depth};
        kit::Plain(panel, "Edge", edge, theme::White).Object().Add<UIGradient>(red, red.WithAlpha(0), angle);
    };
    glow(anchor::TopLeft, anchor::TopRight, {0, -1}, 0);
    glow(anchor::BottomRight, anchor::TopRight, {-1, 0}, 90);
    glow(anchor::BottomLeft, anchor::BottomRight, {0, 1}, 180);
    glow(anchor::BottomLeft, anchor::TopLeft, {1, 0}, 270);
    Clip beat = Clip().Alpha(panel.Add<CanvasGroup>(0), {{0, 0.4f}, {0.2f, 0.9f}, {1, 0.4f}}).Loop();
    panel.Add<Animator>().Layer().State("Beat", std::move(beat));
    panel.Add<NoTimePanel>();
}

void LevelScene::AddStartLabels() {
    kit::Group(stage_, "StartGameUI", At({0, 70}, {})).Add<StartGameUI>().labelTemplate = {"StartLabel",
                                                                                           BuildStartLabel};
}

void LevelScene::AddCover() {
    SceneObject& holder = kit::Group(canvas_, "Cover");
    Image& sheet = kit::Plain(holder, "FakeBackground", Fill(), theme::White);
    sheet.Object().Add<UIGradient>(theme::Brand.top, theme::Brand.bottom);
    sheet.catchesTaps = true;
    auto& cover = holder.Add<FakeFadeCanvas>();
    cover.isSingleton = true;
    cover.FakeBackground = sheet;
}

void BuildGame(SceneObject& scene) {
    LevelScene level(scene);
    level.AddController<GameController>();
    level.AddBoard();
    level.AddBars();
    level.AddHintTutorial();
    level.AddCover();
}

}  // namespace zorvan
