/*
 * Steps the animators that have something to do. `AdvanceAll` goes through `liveAnimators`, asks
 * each for its time by `DueSeconds` and passes that to its layers in order. `Wake` puts an
 * animator on the list when a layer becomes due, and `RestIfIdle` takes it off when all its layers
 * are idle. `stepping_` mirrors the membership, so that none is added twice.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/LiveList.h"

namespace zorvan {
namespace {
LiveList<Animator> liveAnimators;
}

AnimatorLayer& Animator::Layer(int index) {
    while (LayerCount() <= index) layers_.push_back(std::make_unique<AnimatorLayer>(*this));
    return *layers_.at(index);
}

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

// Runs no callback itself: the exit of the old state, the enter of this one and its first pose
// wait for the layer's `Advance`.
void Animator::Play(std::string_view state) {
    for (const auto& layer : layers_) {
        if (const auto* found = layer->Find(state)) layer->Begin(found);
    }
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(layers_, [state](const auto& layer) { return layer->Find(state) != nullptr; });
}

const AnimatorLayer::Node* Animator::Current(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[layer]->current_ : nullptr;
}

std::string_view Animator::CurrentState(int layer) const {
    return Current(layer) ? std::string_view(Current(layer)->name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    return Current(layer) ? layers_[layer]->NormalizedTime() : 0;
}

std::optional<float> Animator::CurrentClipLength(int layer) const {
    if (!Current(layer) || Current(layer)->clip.Length() <= 0) return std::nullopt;
    return Current(layer)->clip.Length();
}

float Animator::ClipLength(std::string_view state) const {
    for (const auto& layer : layers_) {
        if (const auto* found = layer->Find(state)) return found->clip.Length();
    }
    return 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // An unchanged value wakes nobody, so code may set a parameter in every frame without keeping
    // an idle animator in the step.
    if (GetFloat(name) == value) return;
    parameters_[std::string(name)] = value;
    for (const auto& layer : layers_) layer->BecomeDue();
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? 0 : parameter->second;
}

void Animator::OnEnable() {
    posedSinceEnabled_ = false;
    owedSeconds_ = 0;
    Wake();
    // `OnDisable` has reset the layers already. Beginning `current_` rather than the first state
    // keeps a `Play` that came while the animator was off.
    for (const auto& layer : layers_) layer->Begin(layer->current_);
}

void Animator::OnDisable() {
    if (std::exchange(stepping_, false)) liveAnimators.Remove(this);
    parameters_.clear();
    // This forgets the visited state, so its behaviour gets no `OnStateExit`.
    for (const auto& layer : layers_) layer->Reset();
}

void Animator::Wake() {
    if (IsLive() && !std::exchange(stepping_, true)) liveAnimators.Add(this);
}

void Animator::RestIfIdle() {
    if (stepping_ && std::ranges::all_of(layers_, &AnimatorLayer::IsIdle)) {
        stepping_ = false;
        liveAnimators.Remove(this);
    }
}

std::optional<float> Animator::DueSeconds() {
    const float seconds = std::max(0.0f, speed * (realTime ? Time::RealDelta() : Time::Delta()));
    if (posesPerSecond <= 0) return seconds;
    if (std::exchange(owedFrame_, Time::Frame()) != Time::Frame()) owedSeconds_ += seconds;
    // The poses fall on a grid of the real clock, so that all paced animators pose in the same frames.
    const auto tick = [this](double time) { return std::floor(time * posesPerSecond); };
    // At 10 poses a second, a frame of 0.03 s that ends at 1.02 goes from tick 9 to tick 10 and
    // poses. The next, ending at 1.05, stays in tick 10, and its time is owed to a later pose.
    const bool onTick = tick(Time::Real()) != tick(Time::Real() - Time::RealDelta());
    // The first pose after enabling is not put off, since the object would show unposed until then.
    if (!onTick && std::exchange(posedSinceEnabled_, true)) return std::nullopt;
    posedSinceEnabled_ = true;
    return std::exchange(owedSeconds_, 0.0f);
}

bool Animator::AdvanceAll() {
    bool advanced = false;
    liveAnimators.ForEach([&advanced](Animator& animator) {
        const std::optional<float> seconds = animator.DueSeconds();
        // A callback may switch the animator off or add a layer, so both are looked up again
        // before each layer.
        for (int index = 0; seconds && index < animator.LayerCount() && animator.IsLive(); ++index) {
            advanced |= animator.layers_[index]->Advance(*seconds);
        }
        animator.RestIfIdle();
    });
    return advanced;
}

}  // namespace zorvan
