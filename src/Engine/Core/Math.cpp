/*
 * Inverts affine maps and finds the bounds of mapped boxes.
 */
#include "Engine/Core/Math.h"

namespace zorvan {

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant, {}};
    // Chosen so that the inverse takes the old origin back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 center = (*this)(box.Center());
    const Vec2 across = right * (box.Width() / 2), along = up * (box.Height() / 2);
    // A square of side 2 turned by 45 degrees reaches 0.71 + 0.71 = 1.41 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(along.x), std::abs(across.y) + std::abs(along.y)};
    return {center - reach, center + reach};
}

}  // namespace zorvan
