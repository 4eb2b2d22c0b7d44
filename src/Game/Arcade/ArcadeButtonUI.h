#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class AnimTButton;
class Image;
class Text;

/// The button that starts an arcade run, with the lives that are left and the countdown to the next.
class ArcadeButtonUI : public Component {
public:
    Handle<AnimTButton> button;
    /// The countdown: the time left, and the lives that it brings.
    Handle<SceneObject> timerGO;
    Handle<Text> timerText, timerCountText;
    /// Its parent is hidden with it.
    Handle<Text> totalCoinsText;
    /// Shows whether a run can be paid for.
    Handle<Image> image;
    Sprite enableSprite, disableSprite;

    /// Makes this the only thing that a click does, and starts following the lives.
    void Initialize(Action playButtonArcadeClicked);
    void InitializeArcadeCoinsTimer();
    void Show();
    void Hide();

    void OnDisable() override { StopListening(); }

private:
    void StopListening();
    void ShowLives(int lives);
    void ShowCountdown();
    void OnTick();
};

}  // namespace zorvan
