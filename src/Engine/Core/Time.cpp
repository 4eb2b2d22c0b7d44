/*
 * Limits a frame's length before scaling it: 2 real seconds at scale 0.5 add 1/6 to game time.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace zorvan {

void Time::Advance(float realSeconds) {
    realDelta_ = std::clamp(realSeconds, 0.0f, LongestFrame);
    delta_ = holds_ > 0 ? 0 : realDelta_ * std::max(scale, 0.0f);
    real_ += realDelta_;
    game_ += delta_;
    ++frame_;
}

}  // namespace zorvan
