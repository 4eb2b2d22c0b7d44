#include "Engine/Scene/Rect.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"

namespace zorvan::Extensions {
namespace {

void PlaceCorner(Rect& rt, Vec2 corner, Vec2 position) {
    rt.SetLocalPosition(position + (rt.Pivot() - corner) * rt.Size());
}

}  // namespace

Vec2 GetSize(const Rect& rt) {
    return rt.Size();
}

float GetWidth(const Rect& rt) {
    return rt.Size().x;
}

float GetHeight(const Rect& rt) {
    return rt.Size().y;
}

void SetSize(Rect& rt, Vec2 newSize) {
    rt.SetSize(newSize);
}

void SetWidth(Rect& rt, float width) {
    rt.SetSize({width, GetHeight(rt)});
}

void SetHeight(Rect& rt, float height) {
    rt.SetSize({GetWidth(rt), height});
}

void SetDefaultScale(Rect& rt) {
    rt.SetScale(1);
}

void SetPivotAndAnchors(Rect& rt, Vec2 point) {
    rt.SetPivot(point).SetAnchor(point);
}

void SetPivot(Rect* rt, Vec2 pivot) {
    if (!rt) return;
    const Vec2 position = rt->LocalPosition() + (pivot - rt->Pivot()) * rt->Size();
    rt->SetPivot(pivot).SetLocalPosition(position);
}

void SetAnchors(Rect& rt, Vec2 min, Vec2 max) {
    const Vec2 size = rt.Size(), position = rt.LocalPosition();
    rt.SetAnchors(min, max).SetSizeDelta(size).SetLocalPosition(position);
}

void SetLeftBottomPosition(Rect& rt, Vec2 position) {
    PlaceCorner(rt, anchor::BottomLeft, position);
}

void SetLeftTopPosition(Rect& rt, Vec2 position) {
    PlaceCorner(rt, anchor::TopLeft, position);
}

void SetRightBottomPosition(Rect& rt, Vec2 position) {
    PlaceCorner(rt, anchor::BottomRight, position);
}

void SetRightTopPosition(Rect& rt, Vec2 position) {
    PlaceCorner(rt, anchor::TopRight, position);
}

}  // namespace zorvan::Extensions
