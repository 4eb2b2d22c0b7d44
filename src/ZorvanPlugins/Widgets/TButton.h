#pragma once

#include <optional>
#include <string>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;
class Image;

/// `Down` is the press, `Up` the release, and `Click` a release that is still on the button.
enum class clickType { Click, Down, Up };

/// The button of every screen. Each kind of press raises its "_zero" events at once and its plain events after the
/// press animation, and is ignored while the last of its kind is pending. All its waits are in real time.
class TButton : public Component, public PointerHandler {
public:
    using PointerListeners = Event<const PointerEvent&>;

    Event<> OnClick_zero, OnClick;
    Event<> OnClickDown_zero, OnClickDown;
    Event<> OnClickUp_zero, OnClickUp;
    PointerListeners OnClick_zero_data, OnClick_data;
    PointerListeners OnPointerDown_zero_data, OnPointerDown_data;
    PointerListeners OnClickUp_zero_data, OnClickUp_data;

    /// The plain events come after `waitTime` plus `waitTime_anim` times the length of the press animation.
    float waitTime_click = 0, waitTime_down = 0, waitTime_up = 0;
    float waitTime_anim_click = 1, waitTime_anim_down = 1, waitTime_anim_up = 1;
    bool allow_dobleClick_click = false, allow_dobleClick_down = false, allow_dobleClick_up = false;

    Handle<Animator> myAnimator;
    std::string animation_state_name = "pulse";
    bool Animate_OnClick = false, Animate_OnDown = true, Animate_OnUp = false;
    float animator_speed = 4;

    std::string sound_alias = "click";
    bool Sound_OnClick = false, Sound_OnDown = true, Sound_OnUp = false;
    float sound_delay = 0;

    /// How a button that is not interactable refuses a press.
    bool Animate_Disabled = false;
    std::string animation_state_name_disabled = "shake";
    float animator_speed_disabled = 2;
    bool sound_disabled = false;
    std::string sound_alias_disabled = "noclick";
    float sound_delay_disabled = 0;

    /// With `use_Advanced`, this image (by default the button's own) shows whether the button is interactable.
    Handle<Image> myImage;
    bool use_Advanced = false;
    Color color_Enabled, color_disabled;
    Sprite Sprite_enabled, Sprite_disabled;

    bool Interactable() const { return _Interactable; }
    void SetInteractable(bool interactable);
    bool Active() const { return Interactable(); }
    void SetActive(bool active) { SetInteractable(active); }
    virtual void ChangeImageProperties();

    /// Empties `OnClick`, and no other list.
    void RemoveClickAllListeners() { OnClick.Clear(); }

    /// Whether a press of this kind is pending.
    bool GetLaunched(clickType kind) const;
    void modifyLaunched(clickType kind, bool launched);
    bool GetAllowedDoubleClick(clickType kind) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    /// The settings and events of one kind of press.
    struct Press;

    void Answer(const Press& press, const PointerEvent& pointer);
    void RaiseLater(const Press& press, const PointerEvent& pointer);
    void Refuse(const Press& press);
    /// Returns how long the state will play.
    float Animate(const std::string& state, float speed);
    void RestoreSpeed();
    void PlaySound(const std::string& alias, float delay);

    bool _Interactable = true;
    bool launched_Click = false, launched_Down = false, launched_Up = false;
    /// The animator's own speed, while a press has changed it.
    std::optional<float> restingSpeed_;
};

/// A button whose animator has "pressed" set while the finger is down, and the states "Show" and "Hide".
class AnimTButton : public TButton {
public:
    void PressDown() { SetPressed(true); }
    void PressUp() { SetPressed(false); }
    void Show() { Play("Show"); }
    void Hide() { Play("Hide"); }

    void AddOnClickListener(Action action) { OnClick.Add(std::move(action)); }
    void RemoveClickListener(const Action& action) { OnClick.Remove(action); }
    void RemoveAllListeners() { RemoveClickAllListeners(); }

    void OnWake() override;
    void OnDisable() override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void SetPressed(bool pressed);
    void Play(std::string_view state);
};

}  // namespace zorvan
