#pragma once

#include <initializer_list>
#include <vector>

namespace zorvan {

class JsonFields;

/// How a value travels to a key.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Overshoots a little and settles.
    OutBack,
    /// Stays at the earlier value until the key.
    Step,
};

/// Progress from 0 to 1 for a time from 0 to 1.
float Eased(Ease ease, float time);

/// A value at a time, and how the curve gets there from the key before.
struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOut;

    void Fields(JsonFields& field);
};

/// A number that changes with time, flat before its first key and after its last.
struct Curve {
    std::vector<Keyframe> keys;

    Curve() = default;
    /// The same value at all times.
    Curve(float constant) : keys{{0, constant}} {}
    Curve(std::initializer_list<Keyframe> keys) : keys(keys) {}

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    void Fields(JsonFields& field);
};

}  // namespace zorvan
