/*
 * Finds the two keys around a time and blends their values by the later key's ease, which Eased
 * turns into progress.
 */
#include "Engine/Animation/Curve.h"

#include <algorithm>

#include "Engine/Core/Math.h"
#include "Engine/Json/JsonFields.h"

namespace zorvan {

float Eased(Ease ease, float time) {
    constexpr float Overshoot = 1.7f;
    const float t = Clamp01(time), left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Goes past 1 late on: at t = 0.8 it gives 1 - 0.04 * (0.2 - 1.36), about 1.046, and it
        // still ends at exactly 1.
        case Ease::OutBack: return 1 - left * left * (left - Overshoot * t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

void Keyframe::Fields(JsonFields& field) {
    field("time", time);
    field("value", value);
    field("ease", ease);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The strict comparison keeps the divisor below above zero, and of two keys at the same time
    // the second counts from then on.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().value;
    if (next == keys.begin()) return next->value;
    const Keyframe& last = next[-1];
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Curve::Fields(JsonFields& field) {
    field("keys", keys);
}

}  // namespace zorvan
