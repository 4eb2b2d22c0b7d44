#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "ZorvanPlugins/Widgets/Fades/Fader.h"

namespace zorvan {

class Image;

/// The screen cover: it looks like the background, and lies over a screen while that is being prepared.
class FakeFadeCanvas : public CoverFader {
public:
    /// The cover in use, of those that are `isSingleton`; or null.
    static FakeFadeCanvas* i();
    static FakeFadeCanvas* instance() { return i(); }
    /// Of that cover's real background: no picture and white without one.
    static Sprite BackgroundSprite();
    static Color RealBGColor();

    /// Only one such cover lives; a second destroys its object.
    bool isSingleton = false;
    bool DoDontDestroyOnLoad = false;
    Handle<Image> RealBackground;
    /// Inactive while the screen is fully covered.
    std::vector<Handle<SceneObject>> objetsToDisable;

    void FadeTo(float from, float to, float timeToFade, Callback<float> After = {});
    Routine fadeTo(float _from, float _to, float time, Callback<float> After) override;
    void SetActiveAllObjs(bool value);

    void OnWake() override;
    void OnEnable() override;

private:
    static inline Handle<FakeFadeCanvas> _instance;
};

/// Marks the canvas that lies in front of the cover.
class FakeFGCanvas : public Component {};

}  // namespace zorvan
