#include "Engine/Layout/Layout.h"

#include <algorithm>

#include "Engine/Core/LiveList.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

/// Layouts that still change each other after this many passes never agree.
constexpr int MostLayoutPasses = 8;

LiveList<Layout> liveLayouts;
bool layingOut = false;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// Sizes travel up the tree, so the deepest layouts go first.
void ApplyLiveLayouts() {
    std::vector<std::pair<int, Layout*>> byDepth;
    liveLayouts.ForEach([&byDepth](Layout& layout) { byDepth.emplace_back(DepthOf(layout.Object()), &layout); });
    std::ranges::stable_sort(byDepth, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& entry : byDepth) {
        if (entry.second->IsLive()) Guarded("a layout", [&entry] { entry.second->Apply(); });
    }
}

}  // namespace

void Layout::Update() {
    if (std::exchange(layingOut, true)) return;
    for (int pass = 0; std::exchange(Changes::needsLayout, false) && pass < MostLayoutPasses; ++pass) {
        ApplyLiveLayouts();
    }
    layingOut = false;
}

void Layout::OnEnable() {
    liveLayouts.Add(this);
    Changes::Layout();
}

void Layout::OnDisable() {
    liveLayouts.Remove(this);
}

void SizeFitter::Apply() {
    Rect& rect = GetRect();
    if (auto* source = Object().Get<HasPreferredSize>()) {
        const Vec2 wanted = source->PreferredSize() + margin, size = rect.Size();
        const Vec2 fitted{fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y};
        // A stretched rectangle meets a size only to within rounding, which must not count as a change.
        if (Distance(fitted, size) > 0.01f) rect.SetSize(fitted);
    }
    if (std::exchange(lastSize_, rect.Size()) != rect.Size()) OnSizeChanged();
}

}  // namespace zorvan
