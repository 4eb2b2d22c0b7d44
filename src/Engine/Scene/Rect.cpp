/*
 * Places a rectangle relative to its parent's box. Setters store through the object's `ChangeLook`
 * or `ChangeLayout`, so an unchanged value asks for nothing; position, scale and rotation ask for
 * a new picture but no layout. Boxes and transforms are not stored: they are worked out on demand
 * by climbing the parents.
 */
#include "Engine/Scene/Rect.h"

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
    object_.ChangeLayout(anchorMin_, min);
    object_.ChangeLayout(anchorMax_, max);
    return *this;
}

Rect& Rect::SetPivot(Vec2 pivot) {
    object_.ChangeLayout(pivot_, pivot);
    return *this;
}

Rect& Rect::SetPosition(Vec2 position) {
    object_.ChangeLook(position_, position);
    return *this;
}

Rect& Rect::SetSizeDelta(Vec2 sizeDelta) {
    object_.ChangeLayout(sizeDelta_, sizeDelta);
    return *this;
}

Rect& Rect::SetScale(Vec2 scale) {
    object_.ChangeLook(scale_, scale);
    return *this;
}

Rect& Rect::SetRotation(float degrees) {
    if (object_.ChangeLook(rotation_, degrees)) direction_ = Vec2{1, 0}.Rotated(degrees);
    return *this;
}

Rect& Rect::SetOffsets(Vec2 min, Vec2 max) {
    // Undoes `OffsetMin` and `OffsetMax` for the current pivot, so set the pivot first. Min x 10,
    // max x 110 and pivot 0.5 give size delta 100 and position 60.
    return SetSizeDelta(max - min).SetPosition(min + (max - min) * pivot_);
}

Rect& Rect::Stretch(Insets insets) {
    // Offsets point right and up, hence the minus signs. Left 10 and right 30 give a size delta of
    // -40, so a parent 200 wide leaves 160.
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect& Rect::SetWorldPosition(Vec2 position) {
    const SceneObject* parent = object_.Parent();
    return SetLocalPosition(parent ? parent->rect.ToWorld().Inverse()(position) : position);
}

Affine Rect::ToWorld() const {
    const SceneObject* parent = object_.Parent();
    return (parent ? parent->rect.ToWorld() : Affine{}) * ToParent(ParentBox());
}

Box Rect::BoxWithin(const Box& parent) const {
    const Vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the origin: width 160 with pivot 0.25 runs from -40 to 120.
    return {-size * pivot_, size - size * pivot_};
}

Affine Rect::ToParent(const Box& parent) const {
    return {direction_ * scale_.x, Vec2{-direction_.y, direction_.x} * scale_.y, PivotWithin(parent)};
}

Box Rect::ParentBox() const {
    const SceneObject* parent = object_.Parent();
    return parent ? parent->rect.LocalBox() : Box{};
}

}  // namespace zorvan
