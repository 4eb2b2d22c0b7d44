/*
 * Plays a panel in and out through its animator's bool "active" and reports when each move is
 * over. The stage tells a panel in motion from one at rest, and each start call drops the
 * callbacks waiting for the opposite move. The clips hand control back through the two Fire
 * methods, which settle the stage before they run any callback, so a callback may start the next
 * move.
 */
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

void Template_Animation_UIPanel::StartEnterAnimation(Action callback) {
    CallbackOut.Clear();
    CallbackIn.Add(std::move(callback));
    Animator* animator = myAnimator();
    if (!animator) return Animator_FireInEnds();
    animator->speed = AnimatorSpeed;
    // The animator will play no entry clip again, so the callback runs here, and the public events
    // stay silent.
    if (stage_ == Stage::Shown && animator->GetBool("active")) return CallbackIn.RaiseOnce();
    // Read while hidden alone: during a turn back the animator may be in the exit clip, which is
    // no resting state.
    if (stage_ == Stage::Hidden) hiddenState_ = animator->CurrentState();
    stage_ = Stage::Entering;
    pendingEntry_.Stop();
    pendingEntry_ =
        When([this] { return _anim && _anim->Object().IsActiveInTree(); }, [this] { _anim->SetBool("active", true); });
}

void Template_Animation_UIPanel::StartExitAnimation(Action callback) {
    pendingEntry_.Stop();
    CallbackIn.Clear();
    CallbackOut.Add(std::move(callback));
    Animator* animator = myAnimator();
    if (!animator) return Animator_FireOutEnds();
    animator->speed = AnimatorSpeed;
    animator->SetBool("active", false);
    // A panel that never began to appear will play no exit clip to report the end.
    const bool unseen =
        stage_ == Stage::Hidden || (stage_ == Stage::Entering && animator->CurrentState() == hiddenState_);
    // An exit asked for while the animator still rests in `hiddenState_` ends at once. Once the
    // animator has left that state, the callback waits for `Animator_FireOutEnds`.
    stage_ = unseen ? Stage::Hidden : Stage::Leaving;
    if (unseen) CallbackOut.RaiseOnce();
}

void Template_Animation_UIPanel::Animator_FireInEnds() {
    // An end reported after the panel has turned to leave must not mark it as shown.
    if (stage_ == Stage::Entering) stage_ = Stage::Shown;
    CallbackIn.RaiseOnce();
    OnAnimationInEnds.Raise();
    OnAnimationEnds.Raise();
}

void Template_Animation_UIPanel::Animator_FireOutEnds() {
    if (stage_ == Stage::Leaving) stage_ = Stage::Hidden;
    CallbackOut.RaiseOnce();
    OnAnimationOutEnds.Raise();
    OnAnimationEnds.Raise();
}

Animator* Template_Animation_UIPanel::myAnimator() {
    if (!_anim) _anim = Object().GetBelow<Animator>(true);
    if (!_anim) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
    return _anim.Get();
}

float Template_Animation_UIPanel::animspeed() {
    return myAnimator() ? _anim->speed : 0;
}

void Template_Animation_UIPanel::Setanimspeed(float speed) {
    if (myAnimator()) _anim->speed = speed;
}

void Template_Animation_UIPanel::OnDisable() {
    CallbackIn.Clear();
    CallbackOut.Clear();
    stage_ = Stage::Hidden;
}

}  // namespace zorvan
