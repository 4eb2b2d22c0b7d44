/*
 * Runs the state machine of one layer. `Advance` adds the frame's time, then enters the current
 * state, poses its clip, fires its cues, updates its behaviour and tries the transitions, and goes
 * round again when the state has changed. Callbacks may call `Play` or disable the animator at any
 * of these points. `Begin` therefore raises `run_` and `Survives` compares it, so that a step
 * stops before it touches the progress of another state.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

/// A sum of sixtieths must not miss a point of a clip by a rounding error, and so by a frame.
constexpr double ClipTolerance = 1e-5;

// A looping clip without length counts as one that ends, since `Pose` would divide by zero and
// `FireCues` would never finish its passes.
bool Repeats(const Clip& clip) {
    return clip.Loops() && clip.Length() > 0;
}

}  // namespace

Transition& Transition::If(std::string parameter, int value) {
    conditions_.push_back({std::move(parameter), value, false});
    return *this;
}

Transition& Transition::IfTriggered(std::string trigger) {
    conditions_.push_back({std::move(trigger), true, true});
    return *this;
}

Transition& Transition::AfterClip() {
    afterClip_ = true;
    return *this;
}

AnimatorLayer& AnimatorLayer::State(std::string name, Clip clip, std::shared_ptr<StateBehaviour> behaviour) {
    states_.push_back({std::move(name), std::move(clip), std::move(behaviour)});
    if (!current_) Reset();
    return *this;
}

Transition& AnimatorLayer::Go(std::string from, std::string to) {
    Transition& transition = GoFromAny(std::move(to));
    transition.from_ = std::move(from);
    return transition;
}

Transition& AnimatorLayer::GoFromAny(std::string to) {
    Transition& transition = transitions_.emplace_back();
    transition.to_ = std::move(to);
    // A resting layer would not try the new transition unless woken.
    BecomeDue();
    return transition;
}

const AnimatorLayer::Node* AnimatorLayer::Find(std::string_view name) const {
    const auto state = std::ranges::find(states_, name, &Node::name);
    return state == states_.end() ? nullptr : &*state;
}

void AnimatorLayer::Begin(const Node* state) {
    current_ = state;
    progress_ = {};
    ++run_;
    // This frame's time passed before the state began.
    frame_ = Time::Frame();
    BecomeDue();
}

void AnimatorLayer::BecomeDue() {
    due_ = true;
    owner_.Wake();
}

void AnimatorLayer::Reset() {
    visited_ = nullptr;
    Begin(states_.empty() ? nullptr : &states_.front());
}

bool AnimatorLayer::Survives(auto&& callback) {
    const unsigned run = run_;
    Guarded("an animation", callback);
    return run == run_;
}

bool AnimatorLayer::IsResting() const {
    // A behaviour keeps its state from resting, because it is owed an update in each frame.
    return progress_.passes > 0 && !Repeats(current_->clip) && !current_->behaviour;
}

bool AnimatorLayer::IsIdle() const {
    return !due_ && (!current_ || IsResting());
}

bool AnimatorLayer::Advance(float seconds) {
    const bool newFrame = std::exchange(frame_, Time::Frame()) != Time::Frame();
    if (!current_ || !(newFrame || due_)) return false;
    if (newFrame) progress_.time += seconds;
    // Tried before the pose, so that a changed parameter leaves the old state without posing it
    // again. A state that is not entered yet is entered first.
    if (std::exchange(due_, false) && progress_.entered) TakeTransition();
    if (IsResting() || (progress_.entered && !newFrame)) return false;

    // A ring of transitions that all hold goes on in the next frame.
    for (std::size_t hops = 0; hops <= states_.size() && owner_.IsLive(); ++hops) {
        if (Enter() && Pose() && FireCues()) {
            const auto update = [&] { current_->behaviour->OnStateUpdate(owner_, NormalizedTime()); };
            if ((!current_->behaviour || Survives(update)) && !TakeTransition()) break;
        }
    }
    due_ = false;
    return true;
}

float AnimatorLayer::NormalizedTime() const {
    if (!current_) return 0;
    const float length = current_->clip.Length();
    const auto passes = static_cast<float>(progress_.passes);
    // Time is not wrapped at a loop, so 2.5 s into a clip of 1 s gives 2.5. The passes are a lower
    // bound, as the tolerance can end a pass slightly early: 0.999995 s already gives 1.
    return length > 0 ? std::max(static_cast<float>(progress_.time / length), passes) : passes;
}

bool AnimatorLayer::TakeTransition() {
    for (const Transition& transition : transitions_) {
        const Node* target = Allows(transition) ? Find(transition.to_) : nullptr;
        if (!target) continue;
        for (const auto& condition : transition.conditions_) {
            // Triggers are spent only by the transition that is taken; one that names an unknown
            // state was passed over above and clears nothing.
            if (condition.isTrigger) owner_.SetBool(condition.parameter, false);
        }
        Begin(target);
        return true;
    }
    return false;
}

bool AnimatorLayer::Allows(const Transition& transition) const {
    // A transition from any state skips its own target, which it could otherwise restart again and
    // again. One made by `Go` may lead back to its own state.
    const bool leadsFromHere = transition.from_ ? transition.from_ == current_->name : transition.to_ != current_->name;
    if (!leadsFromHere || (transition.afterClip_ && progress_.passes == 0)) return false;
    return std::ranges::all_of(transition.conditions_, [this](const auto& condition) {
        return owner_.GetInteger(condition.parameter) == condition.value;
    });
}

bool AnimatorLayer::Enter() {
    if (progress_.entered) return true;
    // Emptied before the callback, so that an exit that begins another state is not run twice. A
    // state that was replaced before it got here has neither enter nor exit called.
    const Node* left = std::exchange(visited_, nullptr);
    if (left && left->behaviour && !Survives([&] { left->behaviour->OnStateExit(owner_); })) return false;
    visited_ = current_;
    progress_.entered = true;
    return !current_->behaviour || Survives([&] { current_->behaviour->OnStateEnter(owner_); });
}

bool AnimatorLayer::Pose() {
    const Clip& clip = current_->clip;
    if (progress_.passes > 0 && !Repeats(clip)) return true;
    const double reached = progress_.time + ClipTolerance;
    // A looping clip of 1 s at 2.25 s has 2 passes behind it and is posed at 0.25. One that does
    // not loop is posed at exactly 1 s when it ends, even if the frame reached 1.2.
    const double passes = Repeats(clip) ? std::floor(reached / clip.Length()) : 0;
    const bool ended = !Repeats(clip) && reached >= clip.Length();
    const float time = ended ? clip.Length() : static_cast<float>(progress_.time - passes * clip.Length());
    return std::ranges::all_of(clip.tracks_, [&](const Clip::Driven& track) {
        return Survives([&] { track.set(track.curve.Evaluate(time)); });
    });
}

bool AnimatorLayer::FireCues() {
    const Clip& clip = current_->clip;
    // Catches up with all that a long frame has passed. With a cue at 0.5 in a looping clip of 1
    // s, a step from 0.4 to 1.6 fires it in pass 0, goes on to pass 1 at 0.6 and fires it again.
    while (progress_.passes == 0 || Repeats(clip)) {
        const double time = progress_.time + ClipTolerance - static_cast<double>(progress_.passes) * clip.Length();
        while (progress_.nextCue < clip.cues_.size()) {
            const Clip::Cue& cue = clip.cues_[progress_.nextCue];
            // Stops at the first cue that is not due, so the cues must be in order of time. One
            // set beyond the clip fires at its end.
            if (std::min(cue.time, clip.Length()) > time) return true;
            // Moves on before the event: if that begins another state, `progress_` already belongs
            // to the new one.
            ++progress_.nextCue;
            if (!Survives(cue.event)) return false;
        }
        if (time < clip.Length()) break;
        ++progress_.passes;
        progress_.nextCue = 0;
    }
    return true;
}

}  // namespace zorvan
