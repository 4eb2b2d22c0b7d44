#include <iostream>
#include <numeric>

#include <gtest/gtest-spi.h>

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
    Play(seed, FramesEach(12'000));
    ReturnToMenu();
    KillAndRestart();
    Summarize(std::cout);
}

INSTANTIATE_TEST_SUITE_P(, Chaos, testing::Range(0, 3));

/// The failures that a kill and a restart report.
std::vector<std::string> FailuresOfARestart(ChaosTest& test) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        test.KillAndRestart();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < failures.size(); ++index)
        messages.emplace_back(failures.GetTestPartResult(index).message());
    return messages;
}

using ChaosChecks = ChaosTest;
using namespace testing;

TEST_F(ChaosChecks, NoticeAProfileThatShrankOrWasSetAside) {
    StoreProfile({1, 2, 3});
    Play(5, 600);
    ASSERT_EQ(HistorySeen(), 3u);

    StoreProfile({1, 2});
    EXPECT_THAT(FailuresOfARestart(*this), Contains(HasSubstr("the level history shrank")));
    WriteFile(DataFolder() / "ProfileFile.dat", "spoiled");
    std::filesystem::remove(DataFolder() / "temp_ProfileFile.dat");
    EXPECT_THAT(FailuresOfARestart(*this),
                AllOf(Contains(HasSubstr("damaged")), Contains(HasSubstr("ProfileFile.dat.bad\" was set aside"))));
}

}  // namespace
}  // namespace zorvan
