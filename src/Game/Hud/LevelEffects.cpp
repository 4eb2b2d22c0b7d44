/*
 * Ties two overlays to a running level: a panel that follows events of `GameController`, and a
 * component that copies its own numbers onto two images every frame. The panel listens from wake
 * to destruction, not from enable to disable, because it hides itself and must still hear the call
 * that shows it. The images are looked up once at the start, and a missing one is skipped.
 */
#include "Game/Hud/LevelEffects.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

void PoseWhiteImage(const Handle<Image>& image, float alpha, float scale) {
    if (!image) return;
    image->SetColor(Color::White().WithAlpha(alpha));
    image->GetRect().SetScale(scale);
}

}  // namespace

void NoTimePanel::OnWake() {
    GameController::OnActiveNoTimeUI.Add(this, &NoTimePanel::OnActiveNoTime);
    GameController::OnPauseGame.Add(this, &NoTimePanel::OnPauseGame);
    if (!anim) anim = Object().Get<Animator>();
    Object().SetActive(false);
}

void NoTimePanel::OnDestroy() {
    GameController::OnActiveNoTimeUI.RemoveAll(this);
    GameController::OnPauseGame.RemoveAll(this);
}

void NoTimePanel::OnActiveNoTime(bool active) {
    Object().SetActive(active);
}

void NoTimePanel::OnPauseGame(bool paused) {
    // Speed 0 holds the current pose, so 1 goes on from there.
    if (anim) anim->speed = paused ? 0 : 1;
}

void AnimatorSettings::PlayNewLevelEffect() {
    SoundSystem::Play("new_level");
}

void AnimatorSettings::PlayLightningEffect() {
    SoundSystem::Play("magic");
}

void AnimatorSettings::PlayPreLightingEffect() {
    SoundSystem::Play("premagic");
}

void AnimatorSettings::OnStart() {
    if (!flash) flash = FindExtra("Flash");
    if (!circle) circle = FindExtra("CicleFlash");
}

Image* AnimatorSettings::FindExtra(std::string_view name) const {
    for (const Canvas* canvas : Scenes::FindAll<Canvas>()) {
        // A canvas of another name, or without the extra, is passed over. The first that has it
        // decides.
        const SceneObject* extras =
            canvas->Object().Name() == canvasName ? canvas->Object().FindChild("Extras") : nullptr;
        if (const SceneObject* extra = extras ? extras->FindChild(name) : nullptr) return extra->Get<Image>();
    }
    return nullptr;
}

void AnimatorSettings::OnFrame() {
    PoseWhiteImage(flash, flashAlpha, flashScale);
    PoseWhiteImage(circle, circleAlpha, circleScale);
}

}  // namespace zorvan
