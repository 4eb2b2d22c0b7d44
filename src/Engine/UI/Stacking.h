#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// Where an object on a canvas lies on the screen, and what it inherits from those above it.
struct Placement {
    SceneObject* object = nullptr;
    /// Null when the object has no live one.
    Graphic* graphic = nullptr;
    Box box;
    /// To pixels from the bottom left.
    Affine toScreen;
    /// What the masks leave of the screen.
    Box clip;
    /// Of the groups.
    float alpha = 1;
    bool catchesTaps = true;
    int sortOrder = 0;
    /// Pixels to a unit of the outermost canvas; 0 outside any.
    float canvasScale = 0;

    Box ScreenBox() const { return toScreen.Bounds(box); }
    bool CatchesTapAt(Vec2 pixel) const;
};

/// The one order of the interface, from the back to the front, which drawing and taps both follow.
class Stacking {
public:
    enum Filter {
        /// Graphics that are not wholly transparent.
        Visible,
        /// Every active object on a canvas that is shown.
        All,
    };

    /// Good until the next call.
    std::span<const Placement> Collect(Filter filter);

private:
    void VisitChildren(const SceneObject& object, const Placement& placement);
    void Visit(SceneObject& object, const Placement& parent);

    Filter filter_ = All;
    std::vector<Placement> placements_;
};

}  // namespace zorvan
