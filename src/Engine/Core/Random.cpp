/*
 * Each draw steps one shared 64-bit state and scrambles it, so the order of calls decides who gets
 * which number.
 */
#include "Engine/Core/Random.h"

namespace zorvan {
namespace {
std::uint64_t randomState = 0;
}

void Random::Seed(std::uint64_t seed) {
    randomState = seed;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = randomState += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, because the span can exceed an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

}  // namespace zorvan
