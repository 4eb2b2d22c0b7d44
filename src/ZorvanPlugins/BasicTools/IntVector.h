#pragma once

#include <compare>

namespace zorvan {

/// A pair of integers.
struct IntVector {
    int X = 0, Y = 0;

    auto operator<=>(const IntVector&) const = default;

    void Fields(auto& field) {
        field("X", X);
        field("Y", Y);
    }
};

/// The integers from one to another, both included.
struct RangedInt {
    int minValue = 0, maxValue = 0;

    /// Drawn by the clock, which leaves the game's generator alone.
    int GetRandomValue() const;

    void Fields(auto& field) {
        field("minValue", minValue);
        field("maxValue", maxValue);
    }
};

}  // namespace zorvan
