#pragma once

#include "Game/Modes/Countdown.h"
#include "Game/Modes/SpecialGameController.h"

namespace zorvan {

/// A special level that allows so many seconds for each pair. They run once the start labels have passed, and stand
/// still under a pop-up.
class TimeGameController : public SpecialGameController {
public:
    static constexpr auto TimeTutorial = "TimeTutorial";

    TimeGameController();

protected:
    void InitializeGame() override;
    void BeginPlay() override;
    void OnStartLabelsEnd() override { InitializeTimer(); }
    void InitializeTimer() override;
    void TimeCounterListener(Moment) override;
    void CheckLevelFinished() override;
    void ShowPopUpWin() override;
    void RenewBudget() override;

private:
    void RefillTimer();

    Countdown timer;
};

}  // namespace zorvan
