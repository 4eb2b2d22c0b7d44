#pragma once

#include "Game/Tutorial/TutorialComponent.h"

namespace zorvan {

class UIRayCastReciever;

/// Swallows every tap while the tutorial enters and leaves, or all the time.
class TutorialComponentBlock : public TutorialComponent {
public:
    bool Block_Through_Tutorial = false;
    Handle<UIRayCastReciever> Blocker;

    void StartComponent(Tutorial&, Action afterAnimationCallback) override;
    void TutorialStartedAfterAnimations() override { Block(Block_Through_Tutorial); }
    void EndComponent(Action afterAnimationCallback) override;
    void TutorialFinishedAfterAnimations() override { Block(false); }

private:
    void Block(bool blocking);
};

/// Lets taps reach its target alone: it puts a hole over that, and four blockers around the hole.
class TutorialComponent_RCMask : public TutorialComponent, public ITutorialComponentHasTarget {
public:
    TutorialPosition _Target;
    /// The hole.
    Handle<SceneObject> Mask;
    /// Its siblings: to the right, to the left, above and below.
    std::vector<Handle<SceneObject>> Blockers;

    TutorialPosition& Target() override { return _Target; }
    float AnimTime() const override { return 0.5f; }
    void StartComponent(Tutorial&, Action afterAnimationCallback) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlaceAfterLayout(Action then);
    void PlaceHole();
    void PlaceBlockers();
};

}  // namespace zorvan
