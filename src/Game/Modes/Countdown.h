#pragma once

namespace zorvan {

/// The seconds that are left in a level against the clock. It keeps the display and the low-time warning up to date.
class Countdown {
public:
    static constexpr float WarnBelow = 6, OverBelow = 0.5f;

    float Left() const { return left_; }
    bool IsOver() const { return left_ < OverBelow; }

    void Refill(float seconds);
    void Spend(float seconds);

private:
    void Show() const;

    float left_ = 0, whole_ = 0;
};

}  // namespace zorvan
