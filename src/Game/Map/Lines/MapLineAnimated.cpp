#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Polyline.h"
#include "Game/Map/Lines/MapLine.h"

namespace zorvan {

float MapLineAnimated::offset() const {
    return line->distanceCounterOffset;
}

void MapLineAnimated::Setoffset(float offset) {
    line->distanceCounterOffset = offset;
    line->Invalidate();
}

void MapLineAnimated::OnEnable() {
    if (!line) line = Object().Get<Polyline>();
    if (Animate) StartAnimating();
}

void MapLineAnimated::StartAnimating() {
    const float stride = line->lineList ? 2 : 1;
    const float sign = direction == AnimateLine2DDirection::Backwards ? -1 : 1;
    StopAnimating();
    AnimRoutine = Start(Slide(line->distanceCounter * stride, speed * stride * sign));
}

Routine MapLineAnimated::Slide(float period, float velocity) {
    do {
        co_await NextFrame();
        float moved = offset() + velocity * Time::RealDelta();
        if (moved > period) moved -= period;
        // The line takes an offset of exactly 0 for one dash, which would swap dashes and gaps for a frame.
        if (moved <= 0) moved += period;
        Setoffset(moved);
    } while (Animate && Object().IsActiveInTree());
}

}  // namespace zorvan
