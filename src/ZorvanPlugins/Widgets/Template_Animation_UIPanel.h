#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;

/// A panel that enters while its animator's bool "active" is set and leaves when it is cleared. The animator starts
/// hidden, and its two clips end in `Animator_FireInEnds` and `Animator_FireOutEnds`.
class Template_Animation_UIPanel : public Component {
public:
    float AnimatorSpeed = 1;
    Event<> OnAnimationInEnds, OnAnimationOutEnds, OnAnimationEnds;

    /// `callback` runs once, when the panel has arrived: at once if it is there already or has no animator. It is
    /// dropped when the panel turns back or is disabled first.
    void StartEnterAnimation(Action callback = {});
    void StartExitAnimation(Action callback = {});
    bool IsEntering() const { return stage_ == Stage::Entering; }

    void Animator_FireInEnds();
    void Animator_FireOutEnds();
    void Animator_FireEnds() { OnAnimationEnds.Raise(); }

    /// The one on this object, or else the first below it. Logs an error when there is none.
    Animator* myAnimator();
    float animspeed();
    void Setanimspeed(float speed);

    void OnEnable() override { myAnimator(); }
    void OnDisable() override;

private:
    enum class Stage { Hidden, Entering, Shown, Leaving };

    Handle<Animator> _anim;
    Event<> CallbackIn, CallbackOut;
    Stage stage_ = Stage::Hidden;
    /// The state that the animator rested in when it was last asked to enter.
    std::string hiddenState_;
    RoutineHandle pendingEntry_;
};

}  // namespace zorvan
