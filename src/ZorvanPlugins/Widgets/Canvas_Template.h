#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class Animator;

/// The splash screen's canvas. Its animator plays on the bool "start", and ends its clip in `FinishAnimation`.
class Canvas_Template : public Singleton<Canvas_Template> {
public:
    static inline bool AnimationFinished = false;

    Handle<Animator> myAnim;

    /// Without an animator on this object, the animation has finished at once.
    void StartSplashAnimation();
    void FinishAnimation() { AnimationFinished = true; }
};

}  // namespace zorvan
