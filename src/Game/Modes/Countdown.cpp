#include "Game/Modes/Countdown.h"

#include "Game/Controllers/GameController.h"
#include "Game/Modes/BudgetGauge.h"

namespace zorvan {

void Countdown::Refill(float seconds) {
    left_ = whole_ = seconds;
    Show();
}

void Countdown::Spend(float seconds) {
    left_ -= seconds;
    Show();
    if (left_ < WarnBelow) GameController::OnActiveNoTimeUI.Raise(true);
}

void Countdown::Show() const {
    // The clock has no hours, and more time must not read as less.
    constexpr float MostShown = 59 * 60 + 59;
    GameController::ShowTime(Duration::FromSeconds(std::min(left_, MostShown)));
    BudgetGauge::OnBudgetUpdate.Raise(left_ - OverBelow, whole_ - OverBelow);
}

}  // namespace zorvan
