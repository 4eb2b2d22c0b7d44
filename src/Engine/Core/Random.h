#pragma once

#include <cstdint>

namespace zorvan {

/// The game's one generator. A seed gives the same numbers on every machine.
struct Random {
    static void Seed(std::uint64_t seed);
    static std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when there is no such number.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

}  // namespace zorvan
