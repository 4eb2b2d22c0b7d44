#pragma once

#include <deque>
#include <map>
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

private:
    friend class AnimatorLayer;

    struct Condition {
        std::string parameter;
        int value;
        bool isTrigger;
    };

    /// From any state when there is none.
    std::optional<std::string> from_;
    std::string to_;
    std::vector<Condition> conditions_;
    bool afterClip_ = false;
};

/// A state machine that plays one clip at a time. The state that was added first is where it starts.
class AnimatorLayer {
public:
    explicit AnimatorLayer(Animator& owner) : owner_(owner) {}

    AnimatorLayer& State(std::string name, Clip clip = Clip(), std::shared_ptr<StateBehaviour> behaviour = nullptr);
    /// Transitions are tried in the order they were added.
    Transition& Go(std::string from, std::string to);
    /// From any state but `to` itself.
    Transition& GoFromAny(std::string to);

private:
    friend class Animator;

    struct Node {
        std::string name;
        Clip clip;
        std::shared_ptr<StateBehaviour> behaviour;
    };
    /// How far the current state has come.
    struct Progress {
        double time = 0;
        int passes = 0;
        std::size_t nextCue = 0;
        bool entered = false;
    };

    const Node* Find(std::string_view name) const;
    void Begin(const Node* state);
    void Reset();
    void BecomeDue();
    /// False when it had nothing left to do in this frame.
    bool Advance(float seconds);
    bool TakeTransition();
    bool Allows(const Transition& transition) const;
    /// These three give up, with false, as soon as a callback has begun another state or reset the layer.
    bool Enter();
    bool Pose();
    bool FireCues();
    bool Survives(auto&& callback);
    bool IsResting() const;
    /// Nothing that it would do in a frame to come, until it is asked to.
    bool IsIdle() const;
    float NormalizedTime() const;

    // Deques, because a callback may add to them while one of their elements is in use.
    std::deque<Node> states_;
    std::deque<Transition> transitions_;
    Animator& owner_;
    const Node* current_ = nullptr;
    /// The state whose behaviour has been entered and not yet left.
    const Node* visited_ = nullptr;
    Progress progress_;
    /// Goes up with each `Begin`.
    unsigned run_ = 0;
    /// The last frame whose time has been counted.
    std::int64_t frame_ = 0;
    /// A state was requested or a parameter has changed.
    bool due_ = false;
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
    /// Poses this many times a second of real time, all such animators in the same frames; 0 for every frame. For
    /// motion that only adds life to a screen at rest, whose every picture would otherwise be painted anew.
    float posesPerSecond = 0;

    /// Starts the state from its beginning, on every layer that has it. An unknown state changes nothing.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Right after `Play` these tell of the requested state. Empty for a layer without states.
    std::string_view CurrentState(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    /// Nothing for a state whose clip has no length.
    std::optional<float> CurrentClipLength(int layer = 0) const;
    /// Of any state; 0 for an unknown one.
    float ClipLength(std::string_view state) const;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's step. Called again in the same frame it lets no time pass, and only catches up with what was
    /// activated or requested since; false when that was nothing.
    static bool AdvanceAll();

private:
    friend class AnimatorLayer;

    const AnimatorLayer::Node* Current(int layer) const;
    void Wake();
    void RestIfIdle();
    /// The time to advance by in this frame, or nothing while a paced animator waits for its next pose.
    std::optional<float> DueSeconds();

    std::vector<std::unique_ptr<AnimatorLayer>> layers_;
    /// In the engine's step. Most animators of a screen have played their clips to the end and wait for a request:
    /// they leave the step until one comes, so that a screen at rest costs no frame time for them.
    bool stepping_ = false;
    /// Since the last pose of a paced animator, and the frame that was last counted in.
    float owedSeconds_ = 0;
    std::int64_t owedFrame_ = -1;
    bool posedSinceEnabled_ = false;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace zorvan
