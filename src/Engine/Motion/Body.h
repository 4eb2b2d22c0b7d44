#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

/// A point mass that moves its object through the world in steps of `Time::physicsStep`. Bodies do not collide.
class Body : public Component {
public:
    /// World units a second.
    Vec2 velocity;
    Vec2 gravity;
    float mass = 1;
    /// Off: the body stays where it is put.
    bool simulated = true;

    /// Pushes during the next step.
    void AddForce(Vec2 force) { force_ += force; }

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's step.
    static void StepAll();

private:
    /// Runs `steps` steps, and shows the object at `blend` of the way through the last one.
    void Move(int steps, float blend);

    Vec2 force_;
    /// In the world, before and after the last step.
    Vec2 from_, to_;
    /// The position that the body gave its rectangle. Any other means that someone has put it elsewhere.
    std::optional<Vec2> shown_;
};

}  // namespace zorvan
