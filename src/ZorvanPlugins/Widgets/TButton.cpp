#include "ZorvanPlugins/Widgets/TButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

/// The length of the first clip that is playing on any layer, or a second.
float PlayingClipLength(const Animator& animator) {
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        if (const auto length = animator.CurrentClipLength(layer)) return *length;
    }
    return 1;
}

bool OfKind(clickType kind, bool click, bool down, bool up) {
    return (kind == clickType::Click && click) || (kind == clickType::Down && down) || (kind == clickType::Up && up);
}

}  // namespace

struct TButton::Press {
    clickType kind;
    bool animates, sounds;
    float fixedWait, animationFactor;
    const Event<>&atOnce, &later;
    const PointerListeners &atOnceWithData, &laterWithData;
};

void TButton::OnPointerClick(const PointerEvent& pointer) {
    Answer({clickType::Click, Animate_OnClick, Sound_OnClick, waitTime_click, waitTime_anim_click, OnClick_zero,
            OnClick, OnClick_zero_data, OnClick_data},
           pointer);
}

void TButton::OnPointerDown(const PointerEvent& pointer) {
    Answer({clickType::Down, Animate_OnDown, Sound_OnDown, waitTime_down, waitTime_anim_down, OnClickDown_zero,
            OnClickDown, OnPointerDown_zero_data, OnPointerDown_data},
           pointer);
}

void TButton::OnPointerUp(const PointerEvent& pointer) {
    Answer({clickType::Up, Animate_OnUp, Sound_OnUp, waitTime_up, waitTime_anim_up, OnClickUp_zero, OnClickUp,
            OnClickUp_zero_data, OnClickUp_data},
           pointer);
}

void TButton::Answer(const Press& press, const PointerEvent& pointer) {
    if (!_Interactable) return Refuse(press);
    if (GetLaunched(press.kind) && !GetAllowedDoubleClick(press.kind)) return;
    press.atOnce.Raise();
    press.atOnceWithData.Raise(pointer);
    if (IsLive()) RaiseLater(press, pointer);
    if (press.sounds) PlaySound(sound_alias, sound_delay);
}

void TButton::RaiseLater(const Press& press, const PointerEvent& pointer) {
    const float animationTime = press.animates ? Animate(animation_state_name, animator_speed) : 0;
    modifyLaunched(press.kind, true);
    AfterReal(press.fixedWait + press.animationFactor * animationTime, [this, press, pointer] {
        // A listener that throws must not leave the button deaf.
        Guarded(Object().Name(), [&] {
            press.later.Raise();
            press.laterWithData.Raise(pointer);
        });
        modifyLaunched(press.kind, false);
    });
}

void TButton::Refuse(const Press& press) {
    if (sound_disabled && press.sounds) PlaySound(sound_alias_disabled, sound_delay_disabled);
    if (Animate_Disabled && press.animates && IsLive()) Animate(animation_state_name_disabled, animator_speed_disabled);
}

float TButton::Animate(const std::string& state, float speed) {
    if (!myAnimator || speed <= 0) return 0;
    if (!restingSpeed_) restingSpeed_ = myAnimator->speed;
    myAnimator->speed = speed;
    myAnimator->Play(state);
    const float duration = PlayingClipLength(*myAnimator) / speed;
    AfterReal(duration, [this] { RestoreSpeed(); });
    return duration;
}

void TButton::RestoreSpeed() {
    const auto speed = std::exchange(restingSpeed_, std::nullopt);
    if (speed && myAnimator) myAnimator->speed = *speed;
}

void TButton::PlaySound(const std::string& alias, float delay) {
    if (delay < Time::RealDelta()) return SoundSystem::Play(alias);
    if (IsLive()) AfterReal(delay, [alias] { SoundSystem::Play(alias); });
}

void TButton::SetInteractable(bool interactable) {
    _Interactable = interactable;
    ChangeImageProperties();
}

void TButton::ChangeImageProperties() {
    if (!myImage || !use_Advanced) return;
    if (const Sprite& sprite = _Interactable ? Sprite_enabled : Sprite_disabled) myImage->SetSprite(sprite);
    myImage->SetColor(_Interactable ? color_Enabled : color_disabled);
}

bool TButton::GetLaunched(clickType kind) const {
    return OfKind(kind, launched_Click, launched_Down, launched_Up);
}

void TButton::modifyLaunched(clickType kind, bool launched) {
    if (kind == clickType::Click) launched_Click = launched;
    if (kind == clickType::Down) launched_Down = launched;
    if (kind == clickType::Up) launched_Up = launched;
}

bool TButton::GetAllowedDoubleClick(clickType kind) const {
    return OfKind(kind, allow_dobleClick_click, allow_dobleClick_down, allow_dobleClick_up);
}

void TButton::OnEnable() {
    if (!myImage) myImage = Object().Get<Image>();
    ChangeImageProperties();
}

void TButton::OnDisable() {
    // The waits that would have done this have just been dropped.
    launched_Click = launched_Down = launched_Up = false;
    RestoreSpeed();
}

void AnimTButton::OnWake() {
    OnClickDown_zero.Add(this, &AnimTButton::PressDown);
    OnClickUp_zero.Add(this, &AnimTButton::PressUp);
}

void AnimTButton::OnDisable() {
    TButton::OnDisable();
    PressUp();
}

void AnimTButton::OnPointerUp(const PointerEvent& pointer) {
    // A button that was switched off under the finger raises no release, but still has to come back up.
    if (!Interactable()) PressUp();
    TButton::OnPointerUp(pointer);
}

void AnimTButton::SetPressed(bool pressed) {
    if (myAnimator) myAnimator->SetBool("pressed", pressed);
}

void AnimTButton::Play(std::string_view state) {
    if (myAnimator) myAnimator->Play(state);
}

}  // namespace zorvan
