/*
 * Moves the live bodies in steps of fixed length, independent of the frame rate. `StepAll` turns
 * the passed game time into whole steps and a remainder shared by all bodies; `Move` runs the
 * steps and shows a blend of the last two positions.
 */
#include "Engine/Motion/Body.h"

#include "Engine/Core/LiveList.h"
#include "Engine/Scene/Rect.h"

namespace zorvan {
namespace {

constexpr int MostStepsInAFrame = 200;

LiveList<Body> liveBodies;
/// Game seconds that have passed and that no step has covered.
float unsteppedTime = 0;

}  // namespace

void Body::OnEnable() {
    liveBodies.Add(this);
}

void Body::OnDisable() {
    liveBodies.Remove(this);
    force_ = {};
    shown_.reset();
}

void Body::StepAll() {
    const float step = Time::physicsStep;
    if (!(step > 0)) return;
    unsteppedTime += Time::Delta();
    const int steps = std::min(Saturate(unsteppedTime / step), MostStepsInAFrame);
    // With steps of 0.02, a time of 0.05 runs 2 steps and leaves 0.01, a blend of 0.5. After the
    // step limit, any backlog beyond one step is dropped.
    unsteppedTime = std::min(unsteppedTime - steps * step, step);
    liveBodies.ForEach([=](Body& body) { body.Move(steps, unsteppedTime / step); });
}

void Body::Move(int steps, float blend) {
    if (!simulated) {
        force_ = {};
        return shown_.reset();
    }
    Rect& rect = GetRect();
    // Also true when `shown_` is empty, so a body that was just enabled does not blend from an old
    // place.
    if (shown_ != rect.Position()) from_ = to_ = rect.WorldPosition();
    for (int step = 0; step < steps; ++step) {
        // The force is used up by the first step. In a frame without steps it waits for the next
        // one.
        velocity += (gravity + std::exchange(force_, {}) / mass) * Time::physicsStep;
        from_ = std::exchange(to_, to_ + velocity * Time::physicsStep);
    }
    shown_ = rect.SetWorldPosition(Lerp(from_, to_, blend)).Position();
}

}  // namespace zorvan
