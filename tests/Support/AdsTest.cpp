/*
 * Brings the game to a known point for ad tests and gives them ways to wait, count and watch. The
 * profile is filled in as soon as it has loaded, before the wait for the ads, and the waits run
 * frames up to a limit or throw.
 */
#include "Support/AdsTest.h"

#include <nlohmann/json.hpp>

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"

namespace zorvan {

void AdsTest::StartAds(int levelsPlayed, const std::string& loads, const Arguments& arguments) {
    StartPlayer(levelsPlayed, loads, arguments);
    WaitForModule("Ads");
}

void AdsTest::StartPlayer(int levelsPlayed, const std::string& loads, const Arguments& arguments) {
    Start(arguments);
    Do("ads " + loads);
    WaitForModule("GameFlow: Data Load");
    // Added entries are default ones, so tests can rely on the length of the history but not on
    // its contents.
    GameFlow::CurrentProfile()->LevelHistory.resize(levelsPlayed);
    GameFlow::CurrentProfile()->NewProfile = levelsPlayed == 0;
}

void AdsTest::WaitForModule(const std::string& module) {
    // The check comes before the frame, so a module that is already ready costs no frames.
    for (int frame = 0; std::ranges::count(ZorvanController::ZorvansReady, module) == 0; ++frame) {
        if (frame > 600) throw std::runtime_error(module + " never became ready");
        Frames();
    }
}

void AdsTest::SwitchAds(bool on) {
    // Despite its name, the setting is true when ads are on.
    GameFlow::CurrentProfile()->Settings.NoAdsConfig = on;
}

const int& AdsTest::Count(Event<>& event) {
    // The reference is handed out and captured, so it must outlive later calls; a deque keeps its
    // elements in place when it grows at the end, where a vector could move them.
    int& count = counts_.emplace_back();
    event.Add(this, [&count] { ++count; });
    return count;
}

std::vector<std::string> AdsTest::UnitsOf(std::string_view call) const {
    std::vector<std::string> units;
    for (const Json& entry : ServiceCalls("ads", call)) units.push_back(entry["unitId"]);
    return units;
}

void AdsTest::Watch(const std::string& ad, double seconds) {
    if (!StepUntil([&] { return Sees(ad); })) throw std::runtime_error(ad + " never opened");
    Step(seconds);
    Tap(ad + "/closeButton");
    if (!StepUntil([&] { return !Sees(ad); })) throw std::runtime_error(ad + " never closed");
    Frames(2);
}

}  // namespace zorvan
