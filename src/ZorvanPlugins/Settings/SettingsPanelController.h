#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/Settings/LangSlate.h"
#include "ZorvanPlugins/Settings/PlayerSettingsAccess.h"

namespace zorvan {

class Animator;
class ScrollRectEnsureVisible;

/// Base of the settings pop-up: it fills itself in, enters, and only then takes input.
class SettingsPanelController_Template : public AdvancedPopUp {
public:
    Handle<Template_Animation_UIPanel>& UI_Animator() { return animPanel; }
    bool Active() const { return Interactable(); }

    void InitializePopUp() override { OpenPopUp(); }
    virtual void OpenPopUp() {
        Initialize();
        Enter();
    }
    virtual void Initialize() = 0;

    static void ImageToAlpha(CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }
    static void ImageToAlpha(Graphic& image, float alpha) { image.SetAlpha(alpha); }
};

/// The "SettingsPopUp": four switches, the language list, privacy and sharing. Changes are pending until they are
/// committed to the profile, which closing always does.
class SettingsPanelController : public SettingsPanelController_Template, public PlayerSettingsAccess {
public:
    /// Set, or cleared, by whoever opens the pop-up. Runs once it has closed.
    static inline Action DoOnClose;

    /// Every change is committed as it is made.
    bool autoCommit = true;
    Handle<SceneObject> SoundObject, MusicObject, NotObject;
    /// Each has the bools "active" and "instant".
    Handle<Animator> SoundAnimator, MusicAnimator, NotAnimator, NoAdsController;
    /// Shown to players in the EU only.
    Handle<SceneObject> Privacy_GO;
    Handle<SceneObject> languages_GO, langTopArrow, langBottomArrow;
    Handle<ScrollRectEnsureVisible> lang_scrollRect;
    SettignsLanguageDictionary_LangSlate lang_Dict;

    void Initialize() override;
    void ClosePopUp() override;
    virtual void CommitChanges();

    /// The buttons' handlers, which do nothing until the pop-up is `Active`.
    void Button_Sound() { Flip(tempSound, &SettingsPanelController::ChangeSoundUI); }
    void Button_Music() { Flip(tempMusic, &SettingsPanelController::ChangeMusicUI); }
    void Button_Not() { Flip(tempNot, &SettingsPanelController::ChangeNotUI); }
    void Button_Ads() { Flip(tempAds, &SettingsPanelController::ChangeNoAdsUI); }
    virtual void Button_ChangeLanguage(const LangSlate& row);
    virtual void UpdateGDPR();
    virtual void ShareApp();

    virtual void ChangeSoundUI(bool active, bool instant) { ShowSwitch(*SoundAnimator, active, instant); }
    virtual void ChangeMusicUI(bool active, bool instant) { ShowSwitch(*MusicAnimator, active, instant); }
    virtual void ChangeNoAdsUI(bool active, bool instant) { ShowSwitch(*NoAdsController, active, instant); }
    virtual void ChangeNotUI(bool active, bool instant) { ShowSwitch(*NotAnimator, active, instant); }
    /// A language with no row leaves none selected.
    virtual void SelectLanguageUI(Language language);

    void ActiveLangButtons(bool interactable);
    static void ActiveButtons(bool active);
    /// -1 for an object at the top level.
    static int getChildPosition(const SceneObject& child) { return child.Parent() ? child.SiblingIndex() : -1; }
    RoutineHandle waitOneFrame(Action action) { return AfterFrame(std::move(action)); }

private:
    using SwitchView = void (SettingsPanelController::*)(bool active, bool instant);

    static void ShowSwitch(Animator& animator, bool active, bool instant);
    void ShowSwitches();
    void Flip(bool& pending, SwitchView show);
    void ShowLanguages();
    Routine WatchArrows();

    /// Since the pop-up was opened.
    bool Changed = false, LangChanged = false;
    /// For `tempAds`, true shows ads.
    bool tempSound = false, tempMusic = false, tempNot = false, tempAds = false;
    Language tempLang = Language::Spanish;
    RoutineHandle arrowWatch;
};

}  // namespace zorvan
