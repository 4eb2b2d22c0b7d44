#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Routine.h"

namespace zorvan {

class Rect;
class SceneObject;

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. An exception ends the hook it leaves, no more.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object_; }
    Rect& GetRect() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    /// Disables the component now and frees it at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait. It ends silently when this component becomes disabled or is destroyed.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { ++routineGeneration_; }

    /// Routines that do one thing later.
    RoutineHandle After(float gameSeconds, std::function<void()> action);
    RoutineHandle AfterReal(float realSeconds, std::function<void()> action);
    RoutineHandle AfterFrame(std::function<void()> action);
    RoutineHandle When(std::function<bool()> condition, std::function<void()> action);

    /// Once, when the object first becomes active in the tree, also for a disabled component.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` and before the object is first drawn.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    /// What happens to the app, told to every live component.
    virtual void OnPause([[maybe_unused]] bool paused) {}
    virtual void OnFocus([[maybe_unused]] bool focused) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend struct RunningRoutine;

    /// The component has been added, or its object has moved in the tree; active or not.
    virtual void OnPlaced() {}

    void Run(void (Component::*hook)());
    void WakeIfDue();
    /// Runs `OnEnable` or `OnDisable` when the state calls for it.
    void UpdateLiveness();

    SceneObject* object_ = nullptr;
    unsigned routineGeneration_ = 0;
    bool enabled_ = true, awake_ = false, live_ = false, started_ = false, doomed_ = false, hasFrameHook_ = false;
};

/// Calls `step` with 0 at once, then each frame with the fraction of `gameSeconds` that has passed, last with 1.
Routine Tween(float gameSeconds, std::function<void(float)> step);

}  // namespace zorvan
