#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;

/// Code that runs with a state. Normalized time is 0 at its start and 1 at the end of its first pass.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&, [[maybe_unused]] float normalizedTime) {}
    virtual void OnStateExit(Animator&) {}
};

/// A way from one state to another, taken as soon as all of its conditions hold. The new clip starts from its
/// beginning.
class Transition {
public:
    /// A bool or an integer parameter has this value.
    Transition& If(std::string parameter, int value = true);
    /// A trigger is set; taking the transition clears it.
    Transition& IfTriggered(std::string trigger);
    /// The clip has played to its end.
    Transition& AfterClip();
};

/// A state machine that plays one clip at a time. The state that was added first is where it starts.
class AnimatorLayer {
public:
    AnimatorLayer& State(std::string name, Clip clip = Clip(), std::shared_ptr<StateBehaviour> behaviour = nullptr);
    /// Transitions are tried in the order they were added.
    Transition& Go(std::string from, std::string to);
    /// From any state but `to` itself.
    Transition& GoFromAny(std::string to);
};

/// Plays clips on layers of named states, later layers over earlier ones. A clip that has ended leaves its last pose
/// and writes no more. Becoming inactive or disabled resets the states and the parameters; parameters that are set
/// after that are kept. A parameter that was never set reads as zero.
class Animator : public Component {
public:
    /// Layers are made as they are asked for.
    AnimatorLayer& Layer(int index = 0);
    int LayerCount() const;

    float speed = 1;
    /// Goes on while game time stands still.
    bool realTime = false;

    /// Starts the state from its beginning, on every layer that has it. An unknown state changes nothing.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Right after `Play` these tell of the requested state. Empty for a layer without states.
    std::string_view CurrentState(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    /// Nothing for a state whose clip has no length.
    std::optional<float> CurrentClipLength(int layer = 0) const;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's step.
    static void AdvanceAll();
};

}  // namespace zorvan
