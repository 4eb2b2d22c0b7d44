/*
 * Draws the budget as a share of the whole, with a trail that sinks after it at a steady pace.
 */
#include "Game/Modes/BudgetGauge.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"

namespace zorvan {

void BudgetGauge::Show(float left, float whole) {
    constexpr float StillCalm = 0.35f, Low = 0.2f;
    share_ = whole > 0 ? Clamp01(left / whole) : 0;
    fill->SetFillAmount(share_);
    // At a share of 0.275 the colour is halfway between the two.
    fill->SetColor(Lerp(lowColor, calmColor, Fraction(share_ - Low, StillCalm - Low)));
}

void BudgetGauge::OnFrame() {
    constexpr float SharePerSecond = 0.18f;
    // The trail never drops below the fill, and jumps up with it on a refill.
    trailShare_ = std::max(share_, trailShare_ - SharePerSecond * Time::Delta());
    trail->SetFillAmount(trailShare_);
}

}  // namespace zorvan
