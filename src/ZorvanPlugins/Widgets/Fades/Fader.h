#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class CanvasGroup;
class Graphic;

/// Takes the alpha of `target`, if there is one, from `from` to `to`, in game time. A time of 0 ends at once.
template <class Target>
Routine FadeAlpha(Handle<Target> target, float from, float to, float time) {
    return Tween(time, [target, from = Clamp01(from), to = Clamp01(to)](float t) {
        if (target) target->SetAlpha(t < 1 ? Lerp(from, to, t) : to);
    });
}

/// Base of the components that fade. Nothing stops a running fade: a second one runs beside it.
class Fader : public Component {
public:
    void WaitFor(float waitTime, Action act);
};

/// Base of the covers: pictures of the background, laid over what is to be hidden. Their operations speak of the
/// visibility of that content: `fadeTo(0, 1, t)` uncovers it.
class CoverFader : public Fader {
public:
    Handle<Graphic> FakeBackground;

    /// The cover's own opacity.
    float alpha() const;
    void Setalpha(float value);
    /// Shows this much of the content; the cover is inactive when that is all of it.
    void SetAlpha(float visibility);

    /// The cover's opacity runs from `_to` to `_from`, which `After` is told.
    virtual Routine fadeTo(float _from, float _to, float time, Callback<float> After) = 0;

protected:
    void ShowCover(bool shown);
    /// Takes the picture and the colour of the screen's real background, and keeps its opacity.
    void CopyBackground();
};

}  // namespace zorvan
