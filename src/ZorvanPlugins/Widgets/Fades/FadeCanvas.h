#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Widgets/Fades/Fader.h"

namespace zorvan {

class FakeFadeCanvas;

/// Switches all graphics on and below its object, so that what a cover hides is not drawn.
class GraphicDisabler : public SingletonNonPersistant<GraphicDisabler> {
public:
    std::vector<Handle<Graphic>> graphics;

    void SetGraphics(bool active);
    /// Lists the graphics of the active objects, enabled or not.
    void RegenerateList();
    void RegisterGraphics(const SceneObject& object);
};

/// Fades a whole screen, by its group or by the screen cover. `from` and `to` are the screen's visibility, and its
/// graphics end switched off exactly when it ends hidden.
class FadeCanvas : public Singleton<FadeCanvas> {
public:
    Handle<CanvasGroup> myCG;
    /// The screen cover does the work, where there is one.
    bool UseFakeInstead = false;
    Handle<GraphicDisabler> disabler;

    void FadeTo(float from, float to, float timeToFade, Action After = {});
    /// Leaves the graphics as they are until the fade has ended.
    void WaitAndFadeTo(float from, float to, float timeToFade, float waitTime, Action After = {});
    void SetAlpha(float alpha);

private:
    /// The cover, if it is to be used.
    FakeFadeCanvas* myFakeCanvas() const;
    Routine fadeTo(Handle<FakeFadeCanvas> cover, float from, float to, float time, Action After);
};

}  // namespace zorvan
