/*
 * Lets animation drive the scene: clip events switch an animator or object on and off, and state
 * changes write parameters back to the animator. Targets that are unset are skipped.
 */
#include "ZorvanPlugins/Widgets/AnimatorHooks.h"

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

void AnimatorEvents::DisableAnimator() {
    if (animator) animator->SetEnabled(false);
}

void AnimatorEvents::EnableSceneObject() {
    if (sceneObject) sceneObject->SetActive(true);
}

void AnimatorEvents::DisableSceneObject() {
    if (sceneObject) sceneObject->SetActive(false);
}

void StateMachineBehaviour::Apply(Animator& animator, Events moment, float normalizedTime) const {
    for (const Link& link : links) {
        if (link.evento != moment) continue;
        // With a trigger of 0.5, a link is passed over at time 0.4 and applied in each update from
        // 0.5 on. Enter and exit links ignore the time.
        if (moment == Events::OnStateUpdate && normalizedTime < link.updateTimeTrigger) continue;
        switch (link.tipo) {
            case Tipos::Float: animator.SetFloat(link.name, link.floatVal); break;
            case Tipos::Int: animator.SetInteger(link.name, link.intVal); break;
            case Tipos::Bool: animator.SetBool(link.name, link.boolVal); break;
        }
    }
}

}  // namespace zorvan
