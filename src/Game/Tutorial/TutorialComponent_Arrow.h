#pragma once

#include "Engine/UI/Canvas.h"
#include "Game/Tutorial/TutorialComponent.h"

namespace zorvan {

/// A pointer that travels from one position to another, again and again.
class TutorialComponent_Arrow : public TutorialComponent_Animated {
public:
    Handle<CanvasGroup> Arrow_CG;
    Handle<SceneObject> Arrow_RT;
    bool CenterPivotWhileEnterAnimation = true;

    bool _UsePointing = true;
    /// Off: it points during its entry too.
    bool AnimateAfterEnterAnimation = true;
    TutorialPosition_Animation InitialPos, FinalPos;
    float PointingTime = 1;
    /// It travels back, dimmed, instead of jumping.
    bool PingPong = false;
    float PingPong_BackTime = 0.25f, PingPong_BackAlpha = 0.5f;

    virtual bool UsePointing() const { return _UsePointing && InitialPos.ImSet() && FinalPos.ImSet(); }

    void StartComponent(Tutorial&, Action afterAnimationCallback) override;
    void EndComponent(Action afterAnimationCallback) override;

protected:
    CanvasGroup* Faded() const override { return Arrow_CG.Get(); }
    SceneObject* Scaled() const override { return Arrow_RT.Get(); }
    void OnEntered() override;
    void OnLeft() override { MovePivot(savedPivot_); }

private:
    /// Answers where it was.
    Vec2 MovePivot(Vec2 pivot);
    void StartPointing();
    Routine Point();
    Routine Travel(bool forward);
    void SetAlpha(float alpha);

    Vec2 savedPivot_;
    /// The opacity it points at.
    float oldAlpha = 1;
    RoutineHandle pointing_;
};

}  // namespace zorvan
