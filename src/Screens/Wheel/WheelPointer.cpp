#include "Screens/Wheel/WheelPointer.h"

namespace zorvan {

void WheelPointer::OnFrame() {
    const float discAngle = disc_->rect.Rotation();
    const float turned = std::remainder(discAngle - std::exchange(lastDiscAngle_, discAngle), 360.0f);
    SpringBack(Time::Delta());
    if (turned != 0) YieldToPeg(discAngle, turned);
    GetRect().SetRotation(swing_);
}

void WheelPointer::SpringBack(float seconds) {
    // Over a longer step the spring would fly apart.
    constexpr float Stiffness = 700, Damping = 16, LongestStep = 1.0f / 40;
    seconds = std::min(seconds, LongestStep);
    swingSpeed_ -= (Stiffness * swing_ + Damping * swingSpeed_) * seconds;
    swing_ += swingSpeed_ * seconds;
    if (std::abs(swing_) < 0.05f && std::abs(swingSpeed_) < 1) swing_ = swingSpeed_ = 0;
}

void WheelPointer::YieldToPeg(float discAngle, float turned) {
    // Degrees of the disc past the top at which a peg meets the flap, and slips from it.
    constexpr float Meets = -5, Slips = 6, WidestSwing = 36;
    const float side = turned < 0 ? 1 : -1;
    const float past = std::remainder(-side * discAngle, pegSpacing_);
    if (past < Meets || past - std::abs(turned) > Slips) return;
    const float pushed = WidestSwing * Fraction(past - Meets, Slips - Meets);
    if (pushed < side * swing_) return;
    swing_ = side * pushed;
    swingSpeed_ = 0;
}

}  // namespace zorvan
