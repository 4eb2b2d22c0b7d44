#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

class TButton;
class Text;

/// Shows that the gift is ready, or counts down to it.
class DailyGiftUI : public Component {
public:
    bool Auto_CheckWithTime_System = true, OpenPopUp = true;
    /// The two looks.
    Handle<SceneObject> GiftReadyText, GiftReadyButton, GiftNotReadyText;
    Handle<Text> TimerText;
    /// Always hidden.
    Handle<TButton> CheatButton;

    /// Checks, at most once a second however often it is called, and writes the countdown.
    void UpdateTimer();
    /// Does nothing while the last check is unanswered.
    void Check();
    void ActivateGift() { ShowReady(true); }
    void DeactivateGift() { ShowReady(false); }
    void GetGift();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChecked(bool ready);
    void ShowReady(bool ready);
    void WriteCountdown();

    /// In real time.
    double nextCheck_ = 0;
    bool checking_ = false;
};

/// The same in a bare form, for trying the gift out. Its button takes the gift, ready or not.
class Test_DailyGiftWG : public Component {
public:
    Handle<SceneObject> ActiveGO, DisabledGO;
    Handle<Text> ClockText;

    void UpdateData();
    void UpdateUI(bool active);
    /// True when less than a second is left.
    bool UpdateClock();
    void GetGift();
    void _Debug_Cheat() {}

    void OnStart() override;

private:
    Routine _clockUpdater();
};

}  // namespace zorvan
