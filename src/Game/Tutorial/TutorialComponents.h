#pragma once

#include "Engine/UI/Canvas.h"
#include "Game/Tutorial/TutorialComponent.h"

namespace zorvan {

class Image;

/// A text, or anything else that only comes and goes.
class TutorialComponent_Label : public TutorialComponent_Animated {
public:
    Handle<CanvasGroup> Label_CG;
    Handle<SceneObject> Label_RT;

protected:
    CanvasGroup* Faded() const override { return Label_CG.Get(); }
    SceneObject* Scaled() const override { return Label_RT.Get(); }
};

/// A component that swells and shrinks between its entry and its exit.
class TutorialComponent_Wobbling : public TutorialComponent_Animated {
public:
    bool _UseGiggle = true;
    float GiggleDelta = 0.1f, GiggleTime = 0.5f;

    virtual bool UseGiggle() const { return _UseGiggle; }
    void EndComponent(Action afterAnimationCallback) override;

protected:
    void OnEntered() override;

private:
    Routine Wobble(Handle<SceneObject> object);

    RoutineHandle wobble_;
};

/// A button that finishes its tutorial.
class TutorialComponent_FinishButton : public TutorialComponent_Wobbling {
public:
    Handle<Image> Button;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> Button_RT, Background_RT;
    bool ClickOnBackFinishes = true;

    /// For the button, and for what lies behind it. Neither does anything while the tutorial is animating.
    void FinishButton();
    void BackPanelClicked();

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

protected:
    CanvasGroup* Faded() const override { return canvasGroup.Get(); }
    SceneObject* Scaled() const override { return Button_RT.Get(); }

private:
    Handle<Tutorial> myTutorial;
};

/// A highlight over its target.
class TutorialComponent_Focus : public TutorialComponent_Wobbling, public ITutorialComponentHasTarget {
public:
    Handle<CanvasGroup> Masked;
    Handle<SceneObject> Mask_RT, Masked_RT;
    TutorialPosition _Target;
    /// Added to the target's size.
    Vec2 Offset_Vector;
    bool Squared = false;

    TutorialPosition& Target() override { return _Target; }
    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

protected:
    CanvasGroup* Faded() const override { return Masked.Get(); }
    SceneObject* Scaled() const override { return Mask_RT.Get(); }

private:
    Routine PlaceAfterLayout();
};

/// The same without any motion.
class TutorialComponent_Focus_Soft : public TutorialComponent_Focus {
public:
    bool UseGiggle() const override { return false; }
    bool AnimateAlpha_Start() const override { return false; }
    bool AnimateAlpha_End() const override { return false; }
    bool AnimateScale_Start() const override { return false; }
    bool AnimateScale_End() const override { return false; }
};

}  // namespace zorvan
