#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// A visible text or image, or a tap target.
struct InspectedItem {
    SceneObject* object = nullptr;
    /// In pixels from the bottom left.
    Box box;
    /// The object has a live pointer handler, and a tap at its centre would reach it.
    bool tappable = false;
    /// For a tap target, in pixels: how far across and up through its centre a tap reaches it, over its own graphics
    /// and those that pass taps up to it, and leaving out what lies over them.
    Vec2 reach;
};

/// What is on the screen, from the back to the front.
std::vector<InspectedItem> Inspect();

/// The object whose graphic would catch a tap at this pixel, or null.
SceneObject* ObjectAt(Vec2 pixel);

}  // namespace zorvan
