#pragma once

#include <deque>

#include "Support/GameTest.h"
#include "ZorvanPlugins/Ads/AdManager.h"

namespace zorvan {

/// The game in this process, for tests that call the ad manager and the analytics themselves.
class AdsTest : public GameTest, public Tracked {
public:
    /// Starts a player with so many levels behind them, and runs until the ads are up. `loads` is as for "ads".
    void StartAds(int levelsPlayed = 0, const std::string& loads = "0.25", const Arguments& arguments = {});
    /// The same, but only until the profile has loaded.
    void StartPlayer(int levelsPlayed, const std::string& loads, const Arguments& arguments = {});
    void WaitForModule(const std::string& module);
    void Frames(int count = 1) { GetDriver().Frames(count); }
    static void SwitchAds(bool on);

    /// How often `event` is raised from now on.
    const int& Count(Event<>& event);
    /// The ids of the units that got this call, in order.
    std::vector<std::string> UnitsOf(std::string_view call) const;
    /// Waits for a full-screen ad, leaves it open for `seconds` and closes it.
    void Watch(const std::string& ad, double seconds = 0);

private:
    std::deque<int> counts_;
};

}  // namespace zorvan
