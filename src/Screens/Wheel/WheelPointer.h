#pragma once

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// A flap at the top of a disc. Each peg that passes pushes it aside, and it springs back.
class WheelPointer : public Component {
public:
    WheelPointer(SceneObject& disc, float degreesBetweenPegs) : disc_(disc), pegSpacing_(degreesBetweenPegs) {}

    void OnFrame() override;

private:
    void SpringBack(float seconds);
    void YieldToPeg(float discAngle, float turned);

    Handle<SceneObject> disc_;
    float pegSpacing_;
    float lastDiscAngle_ = 0;
    /// In degrees, and degrees a second.
    float swing_ = 0, swingSpeed_ = 0;
};

}  // namespace zorvan
