/*
 * Plays whole levels through the user interface and checks when ads appear and what is written to
 * the service log. Tune sets the ad rules before the game starts, and MeetsAnAd then waits at each
 * level for whichever comes first, an ad or a playable board. The first test covers ads that load,
 * with banners, interstitials and analytics. The second covers loads that fail, never end or come
 * late, which must not keep the player from the level.
 */
#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

class LevelsWithAds : public PlayerTest {
protected:
    /// One member of each of these calls in the service log, with its parameter where it has one.
    std::vector<std::string> Logged(std::string_view service, std::string_view call, const char* member) const {
        std::vector<std::string> values;
        // An event named "Game" whose first parameter is 1 becomes "Game=1", which lets a test
        // compare the sequence of events as plain text. The lines must all have the wanted member.
        for (const Json& line : ServiceCalls(service, call)) {
            values.push_back(line[member]);
            if (line.contains("parameters")) values.back() += "=" + line["parameters"].front().dump();
        }
        return values;
    }

    /// Waits until the level can be played or an ad is open, and answers whether an ad is.
    bool MeetsAnAd(int level, double maxSeconds = 10) {
        // The level number alone is not enough: cards must lie face down and the home button must
        // react, so that nothing covers the board.
        const auto isThere = [&] {
            return Playing().Parameters.ID == level && !CardsFaceDown().empty() && CanTap("homeBtn");
        };
        EXPECT_TRUE(StepUntil([&] { return Sees("InterstitialAd") || isThere(); }, maxSeconds)) << "level " << level;
        return Sees("InterstitialAd");
    }
};

TEST_F(LevelsWithAds, EachHasTheBannerEverySecondAnInterstitialAndAllAreReported) {
    // With an ad for every second level, levels 1 and 2 are free, the first ad comes before level
    // 3 and the next before level 5. The expected list shows the static kind first and the video
    // afterwards.
    Tune("ADS", R"({"INTERSTITIAL_EVERY_X": 2, "THRLVL_STATIC_INTERSTITIAL": 1, "THRLVL_VIDEO_INTERSTITIAL": 3})");
    PrepareLevel(1);
    StartToMenu();
    TapWhenReady("playButton");
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(MeetsAnAd(level), level == 3 || level == 5) << "level " << level;
        WaitForBoard();
        EXPECT_TRUE(StepUntil([this] { return Sees("BannerAd"); }, 1)) << "level " << level;
        // Stops before the last level is won, so the log ends with the second interstitial.
        if (level == 5) break;
        ClearBoard();
        WaitForPopUp("WinPopUp");
        EXPECT_FALSE(Sees("BannerAd"));
        TapWhenReady("WinPopUp/continueBtn");
    }
    std::vector<std::string> shown = Logged("ads", "Show", "unitId");
    // Banners were checked on the screen above. Without them the list shows just the order of the
    // interstitials.
    std::erase(shown, "house-banner");
    EXPECT_THAT(shown, ElementsAre("house-static-interstitial", "house-video-interstitial"));
    EXPECT_THAT(Logged("analytics", "SetCurrentScreen", "name"),
                ElementsAre("Menu", "EN_Game_0001", "EN_Game_0002", "EN_Game_0003", "EN_Game_0004", "EN_Game_0005"));
    // The start of a level is logged before its ad, so "Interstitial=1" follows "Game=3".
    EXPECT_THAT(Logged("analytics", "LogEvent", "name"),
                ElementsAre("Game=1", "LevelWon=1", "Coins_0=1", "Game=2", "LevelWon=2", "Coins_0=2", "Game=3",
                            "Interstitial=1", "LevelWon=3", "Coins_0=3", "Game=4", "LevelWon=4", "Coins_0=4", "Game=5",
                            "Interstitial=2"));
}

/// By how loads end; the late ones arrive in the middle of the first level.
class LevelsWithNoAdInTime : public LevelsWithAds, public testing::WithParamInterface<std::string> {};
// The values are handed to the game as they are, and "10" is only renamed to give the test a
// telling name.
INSTANTIATE_TEST_SUITE_P(Loads, LevelsWithNoAdInTime, testing::Values("fail", "never", "10"),
                         [](auto& info) { return info.param == "10" ? "late" : info.param; });

TEST_P(LevelsWithNoAdInTime, BeginAfterAFewSecondsAndAreNotInterrupted) {
    // An ad would be due at every level here, so only the state of the loading decides whether one
    // appears.
    Tune("ADS", R"({"INTERSTITIAL_EVERY_X": 1, "THRLVL_STATIC_INTERSTITIAL": 1})");
    PrepareLevel(2);
    Start();
    Do("ads " + GetParam());
    TapWhenReady("playButton");
    EXPECT_FALSE(MeetsAnAd(2, 5));
    // In these six seconds of play the late ad finishes loading. It has to be kept and must not
    // cover the running level.
    EXPECT_FALSE(StepUntil([this] { return Sees("InterstitialAd"); }, 6));
    WinLevel();

    const bool cameLate = GetParam() == "10";
    // The ad that arrived during level 2 is shown before level 3. In the other two cases there is
    // still none, and the level must begin within seven seconds all the same.
    EXPECT_EQ(MeetsAnAd(3, 7), cameLate);
    WaitForBoard();
    // Leaving for the menu shows that the game still responds after the ad, or after the wait for
    // one.
    TapWhenReady("homeBtn");
    TapWhenReady("QuitPopUp/exitBtn");
    EXPECT_TRUE(StepUntil([this] { return CanTap("playButton"); }, 5));
}

}  // namespace
}  // namespace zorvan
