#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;
class Image;

/// An overlay that shows while time runs out. Its animator stands still in a pause.
class NoTimePanel : public Component {
public:
    Handle<Animator> anim;

    void OnWake() override;
    void OnDestroy() override;

private:
    void OnActiveNoTime(bool active);
    void OnPauseGame(bool paused);
};

/// Lets an animator drive two white images of a canvas, and sound the effects that go with them.
class AnimatorSettings : public Component {
public:
    std::string canvasName = "GameCanvas";
    float flashAlpha = 1, flashScale = 1, circleAlpha = 1, circleScale = 1;
    /// By default "Flash" and "CicleFlash" under the canvas's "Extras".
    Handle<Image> flash, circle;

    void PlayNewLevelEffect();
    void PlayLightningEffect();
    void PlayPreLightingEffect();

    void OnStart() override;
    void OnFrame() override;

private:
    Image* FindExtra(std::string_view name) const;
};

}  // namespace zorvan
