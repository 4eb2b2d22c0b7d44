#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace zorvan::map {

/// The measures of a page in one orientation, in units of its stage, from the middle.
struct PageShape {
    /// What is always in view.
    Vec2 size;
    /// Of the page's own rectangle.
    float pageHeight;
    float horizon;
    /// Where the ground is free of the buttons and the banner.
    float floor;
    /// What the banner covers at the bottom.
    float banner;
    /// Where the tiles stand, in order. Pages take turns with these.
    std::vector<std::vector<Vec2>> routes;

    bool IsLandscape() const { return size.x > size.y; }
};

const PageShape& PortraitShape();
const PageShape& LandscapeShape();

/// Scenery and the path go on this far to either side, for windows that are wider than the page.
inline constexpr float Outskirts = 2000;

/// A stage over the safe part of `parent`, which covers the screen. It is scaled so that the shape's size just fits.
SceneObject& FittedStage(SceneObject& parent, const PageShape& shape);

}  // namespace zorvan::map
