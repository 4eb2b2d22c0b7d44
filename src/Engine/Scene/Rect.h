#pragma once

#include "Engine/Core/Math.h"

namespace zorvan {

class SceneObject;

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// Distances inwards from the four edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
};

/// Where an object is. Two anchors mark a part of the parent's rectangle; this one is that part grown by the size
/// delta, with its pivot moved by the position. It turns and scales about the pivot, which is its local origin.
/// A new one is an empty point in the middle of its parent. Setters can be chained.
class Rect {
public:
    explicit Rect(SceneObject& object) : object_(object) {}
    Rect(const Rect&) = delete;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 Position() const { return position_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 Scale() const { return scale_; }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation_; }

    Rect& SetAnchors(Vec2 min, Vec2 max);
    Rect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Rect& SetPivot(Vec2 pivot);
    Rect& SetPosition(Vec2 position);
    Rect& SetSizeDelta(Vec2 sizeDelta);
    Rect& SetScale(Vec2 scale);
    Rect& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
    Rect& SetRotation(float degrees);

    /// The lower left and upper right corners, from their anchors.
    Vec2 OffsetMin() const { return position_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    Rect& SetOffsets(Vec2 min, Vec2 max);
    /// Follows the parent's edges from now on.
    Rect& Stretch(Insets insets = {});

    /// The size before scaling, anchors included.
    Vec2 Size() const { return LocalBox().Size(); }
    Rect& SetSize(Vec2 size) { return SetSizeDelta(sizeDelta_ + size - Size()); }
    Box LocalBox() const { return BoxWithin(ParentBox()); }

    /// The pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return PivotWithin(ParentBox()); }
    Rect& SetLocalPosition(Vec2 position) { return SetPosition(position - AnchoredPivot(ParentBox())); }

    /// The pivot in the world, which all canvases share (see `Canvas`).
    Vec2 WorldPosition() const { return ToWorld().origin; }
    Rect& SetWorldPosition(Vec2 position);
    Box WorldBox() const { return ToWorld().Bounds(LocalBox()); }
    Affine ToWorld() const;

    /// For walks down the tree that already know the parent's local box.
    Box BoxWithin(const Box& parent) const;
    Affine ToParent(const Box& parent) const;

private:
    Box ParentBox() const;
    Vec2 AnchoredPivot(const Box& parent) const { return parent.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_); }
    Vec2 PivotWithin(const Box& parent) const { return AnchoredPivot(parent) + position_; }

    SceneObject& object_;
    Vec2 anchorMin_ = anchor::Center, anchorMax_ = anchor::Center, pivot_ = anchor::Center;
    Vec2 position_, sizeDelta_, scale_{1, 1};
    float rotation_ = 0;
    /// Where the rotation takes the x axis.
    Vec2 direction_{1, 0};
};

}  // namespace zorvan
