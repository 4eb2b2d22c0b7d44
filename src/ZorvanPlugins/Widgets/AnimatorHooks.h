#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"

namespace zorvan {

/// Targets for the events of clips.
class AnimatorEvents : public Component {
public:
    Handle<Animator> animator;
    Handle<SceneObject> sceneObject;
    Action callback;

    void DisableAnimator();
    void EnableSceneObject();
    void DisableSceneObject();
    void Callback() { callback(); }
};

/// Sets parameters of the animator as its state is entered, plays and is left.
class StateMachineBehaviour : public StateBehaviour {
public:
    enum class Tipos { Float, Int, Bool };
    /// The last two never happen.
    enum class Events { OnStateEnter, OnStateExit, OnStateUpdate, OnStateMove, OnStateIK };

    struct Link {
        std::string name;
        Tipos tipo = Tipos::Float;
        Events evento = Events::OnStateEnter;
        /// An update link applies in every frame from this normalized time on.
        float updateTimeTrigger = 0;
        float floatVal = 0;
        int intVal = 0;
        bool boolVal = false;
    };

    explicit StateMachineBehaviour(std::vector<Link> links = {}) : links(std::move(links)) {}

    std::vector<Link> links;

    void OnStateEnter(Animator& animator) override { Apply(animator, Events::OnStateEnter); }
    void OnStateUpdate(Animator& animator, float time) override { Apply(animator, Events::OnStateUpdate, time); }
    void OnStateExit(Animator& animator) override { Apply(animator, Events::OnStateExit); }

private:
    void Apply(Animator& animator, Events moment, float normalizedTime = 0) const;
};

/// On entering its state it clears "abort", in place of its enter links.
class TemapleAnimationBehaviour : public StateMachineBehaviour {
public:
    using StateMachineBehaviour::StateMachineBehaviour;

    void OnStateEnter(Animator& animator) override { animator.SetBool("abort", false); }
};

}  // namespace zorvan
