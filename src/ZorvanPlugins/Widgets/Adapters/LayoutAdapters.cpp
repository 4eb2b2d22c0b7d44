/*
 * Adjusts positions and mask widths to the room there is: the mover on each change of resolution,
 * the masks in every frame.
 */
#include "ZorvanPlugins/Widgets/Adapters/LayoutAdapters.h"

#include <array>

#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {

void UICapsuleScalerMover::Scale() {
    // Has to stay in the order of ScalerMoverDirectionEnum, whose values index it.
    constexpr std::array<Vec2, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    const Vec2 shift = (Screen::Size() - OriginalResolution) * Directions.at(static_cast<int>(Direction)) / 4;
    // Moves only by the difference from the last shift, so repeated calls do not add up and moves
    // by AddXPos or AddYPos survive. A screen 400 taller gives Up a shift of 100.
    Move(shift - std::exchange(shift_, shift));
}

void UICapsuleScalerMover::OnEnable() {
    Scale();
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &UICapsuleScalerMover::Scale);
}

void UICapsuleScalerMover::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
}

void MaskSize::OnFrame() {
    if (!maskParent || !border) return;
    // A parent 1000 wide with a border of 600 leaves 200 for each mask.
    const float width = (maskParent->rect.Size().x - border->rect.Size().x) / 2;
    if (leftMask) leftMask->rect.SetSizeDelta({width, 0});
    if (rightMask) rightMask->rect.SetSizeDelta({width, 0});
}

}  // namespace zorvan
