/*
 * Builds a clip by chained calls that return the clip itself. The property methods pair a setter
 * lambda with its target and hand both to Track, which stores them beside the curve, while At and
 * AtEnd add to the cue list. Tracks and timed events stretch the length through a maximum, so
 * their order does not matter to it. Nothing is played or set on a target here.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::Track(Callback<float> set, Curve curve) {
    // Measured before the next line moves the curve away.
    length_ = std::max(length_, curve.EndTime());
    tracks_.push_back({std::move(set), std::move(curve)});
    return *this;
}

Clip& Clip::Scale(SceneObject& object, Curve curve) {
    const auto set = [&rect = object.rect](float scale) { rect.SetScale(scale); };
    return Track({&object, set}, std::move(curve));
}

Clip& Clip::ScaleX(SceneObject& object, Curve curve) {
    // The other axis is read afresh on each call, so ScaleX and ScaleY can drive one object
    // together.
    const auto set = [&rect = object.rect](float x) { rect.SetScale(Vec2{x, rect.Scale().y}); };
    return Track({&object, set}, std::move(curve));
}

Clip& Clip::ScaleY(SceneObject& object, Curve curve) {
    const auto set = [&rect = object.rect](float y) { rect.SetScale(Vec2{rect.Scale().x, y}); };
    return Track({&object, set}, std::move(curve));
}

Clip& Clip::Rotation(SceneObject& object, Curve degrees) {
    const auto set = [&rect = object.rect](float angle) { rect.SetRotation(angle); };
    return Track({&object, set}, std::move(degrees));
}

Clip& Clip::MoveX(SceneObject& object, Curve offset) {
    // Read once, as the clip is built: with a home of 100, an offset of -20 puts the object at 80
    // on every pass.
    const float home = object.rect.Position().x;
    const auto set = [&rect = object.rect, home](float x) { rect.SetPosition({home + x, rect.Position().y}); };
    return Track({&object, set}, std::move(offset));
}

Clip& Clip::MoveY(SceneObject& object, Curve offset) {
    const float home = object.rect.Position().y;
    const auto set = [&rect = object.rect, home](float y) { rect.SetPosition({rect.Position().x, home + y}); };
    return Track({&object, set}, std::move(offset));
}

Clip& Clip::Alpha(CanvasGroup& group, Curve curve) {
    return Track({&group, [&group](float alpha) { group.SetAlpha(alpha); }}, std::move(curve));
}

Clip& Clip::Alpha(Graphic& graphic, Curve curve) {
    return Track({&graphic, [&graphic](float alpha) { graphic.SetAlpha(Clamp01(alpha)); }}, std::move(curve));
}

Clip& Clip::Tint(Graphic& graphic, Color from, Color to, Curve curve) {
    return Track({&graphic, [&graphic, from, to](float t) { graphic.SetColor(Lerp(from, to, t)); }}, std::move(curve));
}

Clip& Clip::Active(SceneObject& object, Curve curve) {
    return Track({&object, [&object](float on) { object.SetActive(on > 0.5f); }}, std::move(curve));
}

Clip& Clip::At(float time, Action event) {
    length_ = std::max(length_, time);
    // Goes in after events of the same time, which keeps them in the order they were added, and
    // before the infinite ones from AtEnd.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(event)});
    return *this;
}

Clip& Clip::AtEnd(Action event) {
    cues_.push_back({std::numeric_limits<float>::infinity(), std::move(event)});
    return *this;
}

}  // namespace zorvan
