/*
 * Walks the scene's trees and lists what lies on shown canvases, from back to front. An object
 * starts from a copy of its parent's placement and adds its own transform, sort order, alpha and
 * clip, which its children inherit in turn. The stable sort keeps tree order within one sort
 * order: children in front of their parent, later siblings in front of earlier ones.
 */
#include "Engine/UI/Stacking.h"

#include <algorithm>

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {
namespace {

template <class T>
T* IfLive(T* component) {
    return component && component->IsLive() ? component : nullptr;
}

/// False when the canvas is not shown.
bool EnterCanvas(Canvas& canvas, Placement& placement) {
    if (!canvas.IsLive() || (canvas.GetCamera() && !canvas.GetCamera()->IsLive())) return false;
    placement.sortOrder = canvas.SortOrder();
    // Inside an outer canvas the transform already leads to the screen, and applying it again
    // would convert twice.
    if (placement.canvasScale > 0) return true;
    placement.toScreen = canvas.WorldToScreen() * placement.toScreen;
    placement.canvasScale = placement.toScreen.up.Length();
    return true;
}

}  // namespace

const InterfaceParts& InterfaceParts::Of(const SceneObject& object) {
    // Absent parts are remembered too, so later calls skip the search. Whether a part is live can
    // change, so `Visit` asks that anew.
    if (!object.parts_.known) {
        object.parts_ = {object.Get<Canvas>(), object.Get<CanvasGroup>(),           object.Get<Graphic>(),
                         object.Get<Mask>(),   object.Get<MeshEffect>() != nullptr, true};
    }
    return object.parts_;
}

bool Placement::CatchesTapAt(Vec2 pixel) const {
    // Testing in the object's own space keeps a rotated box from catching taps in the corners of
    // its screen bounds.
    return graphic && graphic->catchesTaps && catchesTaps && clip.Contains(pixel) &&
           box.Contains(toScreen.Inverse()(pixel));
}

std::span<const Placement> Stacking::Collect(Filter filter) {
    filter_ = filter;
    placements_.clear();
    for (const auto& root : Scenes::Roots()) VisitChildren(*root, {.clip = {{}, Screen::Size()}});
    if (!std::ranges::is_sorted(placements_, {}, &Placement::sortOrder)) {
        std::ranges::stable_sort(placements_, {}, &Placement::sortOrder);
    }
    return placements_;
}

void Stacking::VisitChildren(const SceneObject& object, const Placement& placement) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (SceneObject& child = object.Child(index); child.IsActiveInTree()) Visit(child, placement);
    }
}

void Stacking::Visit(SceneObject& object, const Placement& parent) {
    const InterfaceParts& parts = InterfaceParts::Of(object);
    Placement placement = parent;
    placement.object = &object;
    placement.graphic = IfLive(parts.graphic);
    placement.box = object.rect.BoxWithin(parent.box);
    placement.toScreen = parent.toScreen * object.rect.ToParent(parent.box);
    if (parts.canvas && !EnterCanvas(*parts.canvas, placement)) return;
    if (const CanvasGroup* group = IfLive(parts.group)) {
        placement.alpha *= group->Alpha();
        placement.catchesTaps &= group->catchesTaps;
    }
    // Drops the whole subtree. `CatchesTapAt` needs the inverse, which a transform squashed to
    // nothing does not have.
    if (!std::isnormal(placement.toScreen.Determinant()) || (filter_ == Visible && placement.alpha <= 0)) return;

    // Objects outside a canvas are not listed, but their children are visited, as a canvas may lie
    // further down.
    if (placement.canvasScale > 0) {
        if (filter_ == All || (placement.graphic && placement.graphic->Alpha() > 0)) placements_.push_back(placement);
        // The clip narrows after the object is listed, so a mask cuts its children and not its own
        // graphic.
        if (IfLive(parts.mask)) placement.clip = placement.clip.Within(placement.ScreenBox());
    }
    if (!placement.clip.IsEmpty()) VisitChildren(object, placement);
}

}  // namespace zorvan
