/*
 * Lists what can be seen or tapped on the screen, and finds the object under one pixel. Both jobs
 * take the placements that `Stacking` collects and search them from the front for a graphic that
 * catches the tap. For the list, the bounds of what passes taps up to a target are gathered first;
 * a target that a tap at its centre reaches then has its reach probed outwards within those
 * bounds.
 */
#include "Engine/UI/Inspection.h"

#include <optional>
#include <unordered_map>

#include "Engine/Input/PointerRouter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Stacking.h"
#include "Engine/UI/Text.h"

namespace zorvan {
namespace {

/// Only among those of one sort order, when `layer` is given.
SceneObject* TopmostAt(std::span<const Placement> placements, Vec2 pixel, std::optional<int> layer = {}) {
    // Placements run from back to front, so the first hit in reverse is the one in front.
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        if (layer && placement->sortOrder != *layer) continue;
        if (placement->CatchesTapAt(pixel)) return placement->object;
    }
    return nullptr;
}

bool ShowsSomething(const Graphic* graphic) {
    if (!graphic || graphic->Alpha() <= 0) return false;
    const auto* text = dynamic_cast<const Text*>(graphic);
    return text ? !text->GetText().empty() : dynamic_cast<const Image*>(graphic) != nullptr;
}

Box Around(const Box& one, const Box& other) {
    return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
            {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

/// Around the graphics that pass taps up to each target, in pixels, where the masks leave them.
std::unordered_map<const SceneObject*, Box> CatchingBounds(std::span<const Placement> placements) {
    std::unordered_map<const SceneObject*, Box> bounds;
    for (const Placement& placement : placements) {
        if (!placement.graphic || !placement.graphic->catchesTaps || !placement.catchesTaps) continue;
        const Box box = placement.ScreenBox().Within(placement.clip);
        const SceneObject* target = PointerRouter::TapTarget(placement.object);
        if (box.IsEmpty() || !target) continue;
        // A target may gather several graphics, such as its own and a child's: the first sets the
        // box, later ones stretch it.
        const auto [entry, isNew] = bounds.try_emplace(target, box);
        if (!isNew) entry->second = Around(entry->second, box);
    }
    return bounds;
}

/// How far along `axis` through `start` taps reach `target` within its bounds, probed at sixteen points across them.
/// Only its own layer counts: what a canvas of another sort order lays over it for a while takes nothing from it.
float ReachAlong(std::span<const Placement> placements, const Placement& target, const Box& bounds, Vec2 start,
                 Vec2 axis) {
    constexpr int Probes = 16;
    // With a unit axis one component is 0, so the sum below is the plain width or height: 160
    // across gives steps of 10.
    const Vec2 length = bounds.Size() * axis;
    const float step = (length.x + length.y) / Probes;
    int reached = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // Probes sit in the middle of their steps: 5, 15, 25 and so on to either side for a step
        // of 10. A side ends at its first miss, so what lies past a gap does not count. Both sides
        // share the sixteen.
        for (float along = step / 2; reached < Probes; along += step) {
            const Vec2 probe = start + axis * (side * along);
            SceneObject* hit = TopmostAt(placements, probe, target.sortOrder);
            if (!bounds.Contains(probe) || PointerRouter::TapTarget(hit) != target.object) break;
            ++reached;
        }
    }
    return reached * step;
}

}  // namespace

std::vector<InspectedItem> Inspect() {
    Stacking stacking;
    // The span points into `stacking`, which has to outlive it.
    const std::span<const Placement> placements = stacking.Collect(Stacking::All);
    const auto catching = CatchingBounds(placements);
    std::vector<InspectedItem> items;
    for (const Placement& placement : placements) {
        const Box box = placement.ScreenBox();
        if (!box.Overlaps(placement.clip)) continue;
        const bool isTarget = PointerRouter::HandlesTaps(*placement.object);
        // This looks across the sort orders, unlike the reach: a target whose centre is covered by
        // another canvas's tap catcher is not tappable.
        const bool tappable =
            isTarget && PointerRouter::TapTarget(TopmostAt(placements, box.Center())) == placement.object;
        // A target counts as visible even if its own graphic shows nothing, provided the groups
        // leave it some alpha.
        const bool visible = placement.alpha > 0 && (isTarget || ShowsSomething(placement.graphic));
        if (!tappable && !visible) continue;
        InspectedItem& item = items.emplace_back(InspectedItem{placement.object, box, tappable, {}});
        if (const auto bounds = catching.find(placement.object); tappable && bounds != catching.end()) {
            const Vec2 centre = box.Center();
            item.reach = {ReachAlong(placements, placement, bounds->second, centre, {1, 0}),
                          ReachAlong(placements, placement, bounds->second, centre, {0, 1})};
        }
    }
    return items;
}

SceneObject* ObjectAt(Vec2 pixel) {
    return TopmostAt(Stacking().Collect(Stacking::All), pixel);
}

}  // namespace zorvan
