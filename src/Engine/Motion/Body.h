#pragma once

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
    Vec2 force_;
};

}  // namespace zorvan
