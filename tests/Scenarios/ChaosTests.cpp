#include <iostream>
#include <numeric>

#include "Support/ChaosTest.h"

namespace zorvan {
namespace {

/// Each runs one seed, from CHAOS_SEED on. CHAOS_FRAMES makes the rounds longer.
struct Chaos : ChaosTest, testing::WithParamInterface<int> {};

TEST_P(Chaos, LosesNothingAndLeavesAWayBackToTheMenu) {
    const std::uint64_t seed = FirstSeed(1) + GetParam();
    // Odd seeds begin with a player who is some way along, so that the map and the later levels come up too.
    if (seed % 2 == 1) {
        std::vector<int> wins(seed % 60);
        std::iota(wins.begin(), wins.end(), 1);
        StoreProfile(wins);
    }
    Play(seed, FramesEach(4000));
    ReturnToMenu();
    KillAndRestart();
    Summarize(std::cout);
}

INSTANTIATE_TEST_SUITE_P(, Chaos, testing::Range(0, 3));

}  // namespace
}  // namespace zorvan
