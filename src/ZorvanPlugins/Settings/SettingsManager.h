#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/Settings/PlayerSettingsAccess.h"

namespace zorvan {

class Animator;
class BlackBlock;
class SwitchController;

/// A settings panel that lives inside a scene instead of a pop-up: three switches and a drum of language names.
class SettingsManager : public Component, public PlayerSettingsAccess {
public:
    /// By default its own object, and the animator of that. It has "Open" and "Close", and "Show" and "Hide" for the
    /// list's item.
    Handle<SceneObject> mainPanel;
    Handle<Animator> mainAnimator;
    bool isMenuOpen = false;
    Handle<BlackBlock> blackBlock;
    /// `adsSwitch` turns the reminders on and off.
    Handle<SwitchController> musicSwitch, soundSwitch, adsSwitch;
    /// The list's content.
    Handle<SceneObject> scrollContentParent;
    /// Builds a row with a text in it, placed where the first row goes.
    Template rowTemplate;
    std::vector<Language> languages;

    void OpenMenu();
    void CloseMenu();

    void OnStart() override;
    void OnFrame() override;

private:
    void Connect(SwitchController& control, bool on, void (*store)(bool));
    void BuildList();
    void FollowTouch(bool listIsStill);
    void ShowScrollItem(bool visible);
    Rect& contentRect() const { return scrollContentParent->rect; }

    std::vector<Handle<SceneObject>> scrollLanguages;
    bool isScrollItemVisible = true;
    float lastScrollY = 0;
    /// Frames since the finger was lifted, or -1.
    int waitFrames = -1;
};

}  // namespace zorvan
