#pragma once

#include "Game/Modes/SpecialGameController.h"

namespace zorvan {

/// A special level that allows so many moves for each pair. The panel counts them down.
class MovesGameController : public SpecialGameController {
public:
    static constexpr auto MovesTutorial = "MovesTutorial";

    MovesGameController();

protected:
    void InitializeGame() override;
    void UpdateMoves() override;
    void CheckLevelFinished() override;
    void RenewBudget() override;

private:
    int MovesLeft() const { return SaturatingSubtract(totalMoves, moves); }
    void ShowMovesLeft() const;

    /// All that the level has allowed so far, and the latest helping of that.
    int totalMoves = 0, granted_ = 0;
};

}  // namespace zorvan
