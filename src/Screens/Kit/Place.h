#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Screens/Kit/Theme.h"

namespace zorvan {

/// Where a part goes in its parent. Make one with `At` or `Fill`.
struct Place {
    Vec2 anchorMin, anchorMax, position, size;
};

/// A box of `size` whose middle lies `offset` from a point of the parent, as in `At(anchor::Top, {0, -200}, {600,
/// 90})`.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}
/// The same from the parent's middle.
constexpr Place At(Vec2 offset, Vec2 size) {
    return At(anchor::Center, offset, size);
}

/// The whole parent, less `insets`.
constexpr Place Fill(Insets insets = {}) {
    return {anchor::BottomLeft, anchor::TopRight, Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2,
            -Vec2{insets.left + insets.right, insets.bottom + insets.top}};
}
constexpr Place Fill(float inset) {
    return Fill(Insets::All(inset));
}

constexpr Vec2 Square(float side) {
    return {side, side};
}

/// Where every scene has the icon button in this corner of its stage.
constexpr Place Corner(Vec2 corner) {
    return At(corner, (anchor::Center - corner) * 2 * theme::CornerInset, Square(theme::IconButtonSize));
}

}  // namespace zorvan
