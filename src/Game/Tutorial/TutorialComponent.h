#pragma once

#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

class Tutorial;

enum class AnimPositionType { UI_Element, World_Element };

/// What a part of a tutorial points at: an element of the interface, or an object of the world.
struct TutorialPosition {
    AnimPositionType Type = AnimPositionType::UI_Element;
    Handle<SceneObject> RectTransform, Transform;

    bool IsInterface() const { return Type == AnimPositionType::UI_Element; }
    /// The reference that its type calls for, or null.
    SceneObject* GetObject() const { return (IsInterface() ? RectTransform : Transform).Get(); }
    bool ImSet() const { return GetObject() != nullptr; }
    /// In pixels of the screen.
    Vec2 GetPos() const;
};

struct TutorialPosition_Animation : TutorialPosition {
    /// The way from this position to the other, from 0 to 1.
    zorvan::Curve Curve{{0, 0}, {1, 1}};
};

class ITutorialComponentHasTarget {
public:
    virtual ~ITutorialComponentHasTarget() = default;

    virtual TutorialPosition& Target() = 0;
};

/// A part of a tutorial, with an entry and an exit. It reports the end of each exactly once.
class TutorialComponent : public Component {
public:
    /// The scene's own listeners are in the second of each pair.
    Event<> OnComponentStarted, ComponentStartedEvent;
    Event<> OnComponentEnded, ComponentEndedEvent;

    virtual void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) = 0;
    virtual void EndComponent(Action afterAnimationCallback) { ReportEnd(afterAnimationCallback); }
    /// All components of the tutorial have entered, and left.
    virtual void TutorialStartedAfterAnimations() {}
    virtual void TutorialFinishedAfterAnimations() {}

    virtual bool IsAnimating() const;
    virtual float AnimTime() const { return 0; }
    virtual float AnimationDelay() const { return 0; }

    /// Each takes `AnimTime` after `AnimationDelay`. A target that is being animated already reports at once.
    virtual void LerpAlphaColor(Graphic& target, float initial, float destination, Action OnFinish);
    virtual void LerpAlphaColor(CanvasGroup& target, float initial, float destination, Action OnFinish);
    virtual void LerpScale(SceneObject& target, Vec2 initial, Vec2 destination, Action OnFinish);

    /// The point of the world at which this component is seen over the target.
    Vec2 GiveMeCorrectPosition(const TutorialPosition& tut) const;
    /// Null outside a canvas.
    static Canvas* GetRootCanvasOf(const SceneObject& object);

    void OnDisable() override;

protected:
    void ReportStart(const Action& callback);
    void ReportEnd(const Action& callback);

private:
    using Targets = std::vector<const Tracked*>;

    Routine Animate(Targets* running, const Tracked* target, Callback<float> pose, Action OnFinish);

    Targets GraphicsBeingAnimated, CGBeingAnimated, RTBeingAnimated;
};

/// A component that enters by fading in and growing, and leaves the same way.
class TutorialComponent_Animated : public TutorialComponent {
public:
    float AnimationTime = 0.5f;
    /// Before the entry.
    float Animation_Delay = 0;
    bool AnimateScale = true, AnimateAlpha = true;

    virtual bool AnimateAlpha_Start() const { return AnimateAlpha; }
    virtual bool AnimateAlpha_End() const { return AnimateAlpha; }
    virtual bool AnimateScale_Start() const { return AnimateScale; }
    virtual bool AnimateScale_End() const { return AnimateScale; }

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void EndComponent(Action afterAnimationCallback) override;
    /// Puts back the look that it had before the entry.
    void TutorialFinishedAfterAnimations() override;

    float AnimTime() const override { return AnimationTime; }
    float AnimationDelay() const override { return delay_; }

protected:
    /// What fades, and what grows. Either may be missing.
    virtual CanvasGroup* Faded() const = 0;
    virtual SceneObject* Scaled() const = 0;
    /// These come before the reports.
    virtual void OnEntered() {}
    virtual void OnLeft() {}

    /// The two halves of the start: noting the look and hiding it, and bringing it in.
    void PrepareEntry();
    void Enter(Action afterAnimationCallback);

private:
    /// An action that runs `then` when it is called for the second time: for the fade and for the scaling.
    Action AfterBoth(std::function<void()> then);

    float delay_ = 0;
    bool prepared_ = false;
    float Initial_Alpha = 1;
    Vec2 Initial_Scale{1, 1};
};

}  // namespace zorvan
