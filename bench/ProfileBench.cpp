#include <benchmark/benchmark.h>

#include "Headless.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {
namespace {

/// A player who has finished this many levels, each with its history entry and its statistics.
std::shared_ptr<Profile> VeteranProfile(int levels) {
    auto profile = std::make_shared<Profile>(4);
    for (int level = 1; level <= levels; ++level) {
        profile->LevelHistory.push_back(LevelProfile::Won(level));
        profile->Stadistics.AddGameStadistic({.time = 30 + level / 7.0, .moves = 20});
    }
    return profile;
}

/// The argument is the length of the history. For 1,000 entries the budget is 8 ms of CPU, here and below.
void SaveProfile(benchmark::State& state) {
    const Headless headless;
    const auto profile = VeteranProfile(state.range(0));
    for (auto _ : state) profile->Save();
}
BENCHMARK(SaveProfile)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void LoadProfile(benchmark::State& state) {
    const Headless headless;
    VeteranProfile(state.range(0))->Save();
    for (auto _ : state) {
        if (std::ssize(std::make_shared<Profile>()->Load()->LevelHistory) == state.range(0)) continue;
        state.SkipWithError("the profile did not load");
        break;
    }
}
BENCHMARK(LoadProfile)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
