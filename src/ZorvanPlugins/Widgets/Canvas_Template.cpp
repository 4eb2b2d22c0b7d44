/*
 * Starts the splash clip and resets the static finished flag, which could still be true from an
 * earlier run.
 */
#include "ZorvanPlugins/Widgets/Canvas_Template.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

void Canvas_Template::StartSplashAnimation() {
    myAnim = Object().Get<Animator>();
    AnimationFinished = !myAnim;
    if (myAnim) myAnim->SetBool("start", true);
}

}  // namespace zorvan
