/*
 * Puts the menu together: a canvas with a background and a stage, then the sections, one after
 * another, on that stage. One MenuController is shared by the sections that have something to hand
 * over, and they fill its fields while the scene is being built.
 */
#include "Screens/Menu/MenuScene.h"

#include "Game/Menu/MenuController.h"
#include "Screens/Developer/DeveloperTools.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {
namespace {

void AddMenuLogo(SceneObject& stage) {
    SceneObject& title = kit::Group(stage, "Title", At({0, 585}, {}));
    title.rect.SetScale(0.9f);
    kit::Bob(kit::Logo(title, anchor::Center, {}), 8, 4);
    kit::PopIn(title);

    // The four periods differ, so the sparks drift out of step instead of pulsing together.
    struct Twinkle {
        Vec2 at;
        float size, period;
    };
    for (const auto& [at, size, period] :
         {Twinkle{{-370, 90}, 70, 2.2f}, {{-320, -130}, 44, 3.1f}, {{340, 130}, 48, 2.7f}, {{385, -70}, 78, 1.9f}}) {
        kit::Breathe(kit::Picture(title, "Spark", At(at, Square(size)), "Kit/spark", theme::Gold).Object(), -0.45f,
                     period);
    }
}

}  // namespace

// Scales the parent of the button's face and not the button's own object, which therefore keeps
// its full size during the delay.
void menu::PopInButton(const TButton& button, float delay) {
    kit::PopIn(*kit::FaceOf(button).Parent(), delay);
}

void BuildMenuScene(SceneObject& scene) {
    scene.AddChild("ResolutionChecker").Add<ResolutionChecker>();
    SceneObject& canvas = kit::ScreenCanvas(scene);
    kit::Background(canvas);
    SceneObject& stage = kit::Stage(canvas);
    // It comes last, so that the buttons are awake when it binds them.
    MenuController& controller = scene.AddChild("MenuController").Add<MenuController>();

    menu::AddDemo(stage);
    AddMenuLogo(stage);
    menu::AddFeatures(stage, controller);
    menu::AddModes(stage, controller);
    menu::AddFooter(stage);
    // Follows AddModes because the panel has to lie over the buttons added there.
    menu::AddEasyModePanel(stage, controller);
    menu::AddCookieNotice(stage);
    menu::AddTopBar(stage, controller);
    AddDeveloperButton(stage, At(anchor::Left, {100, 620}, {160, 90}));
}

}  // namespace zorvan
