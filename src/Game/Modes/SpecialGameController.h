#pragma once

#include "Game/Modes/ModeController.h"

namespace zorvan {

/// A level of the map with a budget. Losing it costs experience; the player then gives up, which still beats the
/// level, or watches a video and plays on with a fresh budget for the pairs that are left.
class SpecialGameController : public ModeController {
public:
    void LevelFinished() override;
    void ContinueNextLevel();
    void RetryLevel();

protected:
    /// What tells the two kinds apart.
    struct Kind {
        const char *tutorial, *labelKey, *analyticsOrigin;
        bool Profile::*tutorialIsDue;
    };

    explicit SpecialGameController(Kind kind) : kind_(kind) {}

    bool CheckInterstitials() override { return false; }
    /// The tutorial, for a player who has not seen it, and then `BeginPlay`.
    void Introduce();
    /// Shows the start labels. The cards do not wait for them.
    virtual void BeginPlay();
    /// For a retry.
    virtual void RenewBudget() = 0;

private:
    void Lose();

    Kind kind_;
    /// The player's standing before a loss. That takes no more experience than there is, so a retry puts these back.
    int rankBeforeLoss_ = 1, expBeforeLoss_ = 0;
};

}  // namespace zorvan
