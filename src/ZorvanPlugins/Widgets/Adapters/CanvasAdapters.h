#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

class Camera;

/// When enabled, scales the canvas of constant pixel size on its object by the screen's size against the reference.
class CanvasRescaler : public Component {
public:
    /// The canvas is laid out for an upright screen.
    bool isVertical = false;

    void OnEnable() override;
};

/// When enabled, narrows a rectangle that is wider than the screen's shape to that shape.
class CanvasChecker : public Component {
public:
    void OnEnable() override;
};

/// Keeps the main camera across scenes. The last one to wake is the instance.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> instance;

    Handle<Camera> mainCamera;

    static Camera* GetMainCamera() { return instance ? instance->mainCamera.Get() : nullptr; }

    void OnWake() override;
};

}  // namespace zorvan
