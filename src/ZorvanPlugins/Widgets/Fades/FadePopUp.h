#pragma once

#include "ZorvanPlugins/Widgets/Fades/Fader.h"

namespace zorvan {

/// Fades a pop-up by its group.
class FadePopUp : public Fader {
public:
    Handle<CanvasGroup> myCG;

    void FadeTo(float from, float to, float timeToFade, Action After = {});
    void FadeTo(float from, float to, float timeToFade, float waitTime, Action After);
    void SetAlpha(float alpha);

private:
    Routine fadeTo(float from, float to, float time, Action After);
};

/// Fades a pop-up by a cover of its own. The group, if there is one, is hidden until that fade begins.
class FakeFadePopUp : public CoverFader {
public:
    Handle<CanvasGroup> myCG;

    void SetBG() { CopyBackground(); }
    /// With `fadeAfterCanvas`, the screen cover first fades the other way.
    void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, Callback<float> After = {});
    void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime, Callback<float> After);
    Routine fadeTo(float _from, float _to, float time, Callback<float> After) override;

    void OnEnable() override;
};

}  // namespace zorvan
