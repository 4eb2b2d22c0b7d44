#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/BasicTools/UniqueEvent.h"

namespace zorvan {

class AnimTButton;
class Tutorial;
class TutorialComponent;

enum class RegisterTutorialResolutionEnum { TutorialIsNull, TutorialNameRepeated, Sucess };
enum class UnRegisterTutorialResolutionEnum { TutorialIsNull, TutorialDidntExitsAlready, Sucess };

using TutRegisterDelegate = Callback<Tutorial&>;

class TutorialCommon : public Component {};

/// An overlay that is shown once: its components enter together, wait, and leave together. While it is enabled it can
/// be found by its alias, which the profile keeps once it has finished.
class Tutorial : public TutorialCommon {
public:
    using Registry = std::map<std::string, Handle<Tutorial>>;

    static inline UniqueEvent<Tutorial&> OnTutorialRegistered, OnTutorialUnRegistered;

    static Registry& i();
    static RegisterTutorialResolutionEnum _RegisterTutorial(Tutorial* tut);
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(Tutorial* tut);
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(const std::string& alias);
    /// Null when no such tutorial is loaded.
    static Tutorial* GetTutorial(const std::string& alias);
    static bool IsTutorial(const std::string& alias) { return GetTutorial(alias) != nullptr; }
    /// It is loaded and shown.
    static bool IsTutorialActive(const std::string& alias);
    static bool IsAnyTutorialActive() { return !ActiveTutorials().empty(); }
    static std::vector<Tutorial*> ActiveTutorials();
    static std::vector<Tutorial*> AllTutorials();

    std::string Alias;
    bool AutoMarkCompleted = true;
    /// Active exactly while the tutorial is shown. The tutorial's own object is not under it.
    Handle<SceneObject> MainPanel;
    /// Finishes the tutorial, where there is one.
    Handle<AnimTButton> acceptBtn;
    std::vector<Handle<TutorialComponent>> Components;

    /// All components have entered, and left. The scene's own listeners are in the second of each pair.
    UniqueEvent<> OnTutorialStart, StartedTutorialEvent;
    UniqueEvent<> OnFinishTutorial, FinishedTutorialEvent;

    bool isActive() const { return MainPanel && MainPanel->IsActive(); }
    bool isAnimating() const;
    virtual std::string GetAlias() const { return Alias; }
    /// Points every component that has a target at this one.
    virtual void SetTarget_UIElement(SceneObject& Target);
    virtual void SetTarget_WorldElement(SceneObject& Target);

    virtual void StartTutorial(Action AfterAnimationsCallback, Action WhenTutorialFinishesCallback);
    /// Waits for the entry to end first. The callback runs once the tutorial has closed.
    virtual void FinishTutorial(Action afterAnimationsCallback = {});
    void FinishTutorialWithDelay();
    /// Closes it at once, without marking it as completed.
    void CancelTutorial(bool fireEvents);
    void MarkTutorialAsCompleted();

    void OnWake() override;
    void OnEnable() override { _RegisterTutorial(this); }
    void OnDisable() override { _UnregisterTutorial(this); }

private:
    enum class Phase { Resting, Entering, Leaving };

    /// Begins a phase. The action is for each component to report to; the last report runs `whenAllHave`.
    Action CountReports(Phase phase, void (Tutorial::*whenAllHave)());
    void OnEntered();
    void Leave();
    void OnLeft() { CancelTutorial(true); }

    Event<> _AfterAnimationsCallback, _WhenTutorialFinishesCallback;
    /// A finish was asked for during the entry.
    bool SetToFinish = false;
    Phase phase_ = Phase::Resting;
    int pendingReports_ = 0;
};

}  // namespace zorvan
