#pragma once

#include "Screens/Kit/Kit.h"

namespace zorvan {

class CanvasGroup;
class ChestPopUp;

/// What moves in the chest's show.
struct ChestParts {
    Image& backdrop;
    CanvasGroup& all;
    SceneObject& title;
    /// Rays, sparks and the open chest: active from the burst on.
    SceneObject& light;
    SceneObject& opened;
    /// Turns and squashes about its foot.
    SceneObject& chest;
    SceneObject& rewards;
    /// Hold the button that opens a waiting chest, and the one that sends the rewards away.
    SceneObject& opening;
    SceneObject& collecting;
};

/// Gives `popUp` its animator.
void AnimateChest(ChestPopUp& popUp, const ChestParts& parts);

}  // namespace zorvan
