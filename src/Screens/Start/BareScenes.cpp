/*
 * Registers a scene of just a background and a logo under each listed name that is still free; a
 * name already registered keeps its own scene.
 */
#include "Screens/Start/BareScenes.h"

#include "Engine/Scene/Scenes.h"
#include "Screens/Kit/Kit.h"

namespace zorvan {
namespace {

void BuildBareScene(SceneObject& scene) {
    SceneObject& canvas = kit::ScreenCanvas(scene);
    kit::Background(canvas);
    kit::Logo(kit::Stage(canvas), anchor::Center, {0, 290});
}

}  // namespace

void RegisterBareScenes() {
    for (const char* name : {"LevelsMenu"}) {
        if (!Scenes::Exists(name)) Scenes::Register(name, BuildBareScene);
    }
}

}  // namespace zorvan
