#include <benchmark/benchmark.h>

#include "Engine/Assets/Assets.h"
#include "Game/Map/LevelsMenuManager.h"
#include "Headless.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"

namespace zorvan {
namespace {

/// The argument is the length of the history, in which every level is won. For 5,000 entries the budget is 5 ms.
void BuildMapStates(benchmark::State& state) {
    const Headless headless;
    BBDDManager::Initialize(Assets::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    // The end of an earlier benchmark's engine has marked the app as quitting.
    GameFlow::ApplicationIsQuitting = false;
    std::vector<LevelProfile>& history = GameFlow::CurrentProfile()->LevelHistory;
    history.clear();
    for (int entry = 0; entry < state.range(0); ++entry) {
        history.push_back(LevelProfile::Won(entry % DBReader::GetMaxLevel() + 1));
    }

    auto& map = SceneObject::Create("Map").Add<LevelsMenuManager>();
    for (auto _ : state) map.GenerateLevelsDictionary();
    if (map.LastTileUnlocked() != DBReader::GetMaxTile()) state.SkipWithError("the map is not open to its end");
}
BENCHMARK(BuildMapStates)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
