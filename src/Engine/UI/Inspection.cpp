#include "Engine/UI/Inspection.h"

#include "Engine/Input/PointerRouter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Stacking.h"
#include "Engine/UI/Text.h"

namespace zorvan {
namespace {

SceneObject* TopmostAt(std::span<const Placement> placements, Vec2 pixel) {
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        if (placement->CatchesTapAt(pixel)) return placement->object;
    }
    return nullptr;
}

bool ShowsSomething(const Graphic* graphic) {
    if (!graphic || graphic->Alpha() <= 0) return false;
    const auto* text = dynamic_cast<const Text*>(graphic);
    return text ? !text->GetText().empty() : dynamic_cast<const Image*>(graphic) != nullptr;
}

}  // namespace

std::vector<InspectedItem> Inspect() {
    Stacking stacking;
    const std::span<const Placement> placements = stacking.Collect(Stacking::All);
    std::vector<InspectedItem> items;
    for (const Placement& placement : placements) {
        const Box box = placement.ScreenBox();
        if (!box.Overlaps(placement.clip)) continue;
        const bool isTarget = PointerRouter::HandlesTaps(*placement.object);
        const bool tappable =
            isTarget && PointerRouter::TapTarget(TopmostAt(placements, box.Center())) == placement.object;
        const bool visible = placement.alpha > 0 && (isTarget || ShowsSomething(placement.graphic));
        if (tappable || visible) items.push_back({placement.object, box, tappable});
    }
    return items;
}

SceneObject* ObjectAt(Vec2 pixel) {
    return TopmostAt(Stacking().Collect(Stacking::All), pixel);
}

}  // namespace zorvan
