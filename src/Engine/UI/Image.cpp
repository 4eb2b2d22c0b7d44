#include "Engine/UI/Image.h"

namespace zorvan {
namespace {

/// In pixels. Below this, a dot whose edge cuts through pixels looks flattened on that side.
constexpr float SmallPicture = 32;

/// Stretches `toScreen`, which is upright, by the little that puts the edges of `box` between pixels.
/// Rounding each edge by itself keeps neighbours flush; `keepShape` rounds the size instead, so that a dot stays round.
void SnapEdges(Affine& toScreen, const Box& box, bool keepShape) {
    // Edges often lie in the very middle of a pixel, where rounding errors must not decide.
    const auto whole = [](float pixels) { return std::floor(pixels + 0.51f); };
    const auto snap = [&](float& scale, float& origin, float min, float max) {
        const float from = whole(origin + scale * min);
        const float to = keepShape ? from + whole(scale * (max - min)) : whole(origin + scale * max);
        if (from == to) return;
        scale = (to - from) / (max - min);
        origin = from - scale * min;
    };
    snap(toScreen.right.x, toScreen.origin.x, box.min.x, box.max.x);
    snap(toScreen.up.y, toScreen.origin.y, box.min.y, box.max.y);
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) {
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    ChangeMesh(sprite_, std::move(sprite));
}

void Image::SetPreserveAspect(bool preserve) {
    ChangeMesh(preserveAspect_, preserve);
}

void Image::SetBorderWidth(float units) {
    ChangeMesh(borderWidth_, units);
}

void Image::SetFillAmount(float amount) {
    ChangeMesh(fillAmount_, Clamp01(amount));
}

void Image::SetFillMethod(FillMethod method) {
    ChangeMesh(fillMethod_, method);
}

void Image::SetShineLocation(float location) {
    ChangeMesh(shineLocation_, location);
}

void Image::SetShineWidth(float width) {
    ChangeMesh(shineWidth_, width);
}

float Image::PrepareToDraw(Pose& pose) {
    const Box box = PictureBox(pose.box);
    const float scale = pose.Scale();
    // Plain pictures bring their own soft edges.
    if (sprite_ && sprite_.Border() <= 0) {
        if (std::exchange(feather_, 0) > 0) DiscardMesh();
        if (box.Height() * scale < SmallPicture && pose.IsUpright()) SnapEdges(pose.toScreen, box, true);
        return scale * std::max(box.Width() / sprite_.Size().x, box.Height() / sprite_.Size().y);
    }
    const bool upright = pose.IsUpright();
    // About a pixel, in steps, so that a change of scale seldom costs a new mesh.
    const float feather = upright ? 0 : std::ldexp(1.0f, -std::ilogb(scale * 1.2f));
    if (std::exchange(feather_, feather) != feather) DiscardMesh();
    if (upright) SnapEdges(pose.toScreen, box, false);
    return sprite_ ? scale * BorderIn(box.Size()) / sprite_.Border() : 1;
}

Box Image::PictureBox(const Box& box) const {
    if (!preserveAspect_ || !sprite_) return box;
    const Vec2 natural = sprite_.Size();
    const Vec2 half = natural * (std::min(box.Width() / natural.x, box.Height() / natural.y) / 2);
    return {box.Center() - half, box.Center() + half};
}

float Image::BorderIn(Vec2 size) const {
    if (sprite_.Border() <= 0) return 0;
    return std::min({borderWidth_ > 0 ? borderWidth_ : sprite_.Border(), size.x / 2, size.y / 2});
}

}  // namespace zorvan
