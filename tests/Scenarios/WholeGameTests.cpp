#include <cstdlib>
#include <iostream>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Support/WholeGameTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {
namespace {

using testing::Contains;

class WholeGame : public WholeGameTest {
protected:
    /// The levels from `first` to `last`, in order.
    static std::vector<int> Levels(int first, int last) {
        std::vector<int> levels(last - first + 1);
        std::iota(levels.begin(), levels.end(), first);
        return levels;
    }

    /// The history, the saved file and the balances hold what the wins paid, on top of what was there before.
    void ExpectPaidFor(const std::vector<int>& history, int experienceBefore, int coinsBefore) {
        std::vector<int> won;
        int score = 0, coins = 0;
        for (const Win& win : wins) {
            won.push_back(win.level);
            score += win.score;
            coins += win.coins;
        }
        EXPECT_EQ(won, Levels(history.size() - wins.size() + 1, history.size()));
        EXPECT_EQ(HistoryIds(), history);
        EXPECT_EQ(ReadSave()["_LevelHistory"].size(), history.size());
        EXPECT_GT(score, 0);
        EXPECT_EQ(AllExperience(), experienceBefore + score);
        EXPECT_EQ(CurrencyManager::Balance(CurrencyManager::MONEY), coinsBefore + coins);
        EXPECT_EQ(losses, 0);
        EXPECT_EQ(winPopUps, std::ssize(wins));
        EXPECT_TRUE(Player().Settings.NoAdsConfig) << "the switch that shows ads";
    }

    /// From the sample after `levelsWon` wins of this run on, neither the live bytes nor the objects grow beyond what
    /// one level's leftovers may vary by. A level that left 10 kB behind would pass the bound within the 200 levels.
    void ExpectFlat(int levelsWon) const {
        constexpr std::size_t MostBytes = 2 << 20, MostObjects = 50;
        const auto first = std::ranges::find(samples, levelsWon, &Sample::levelsWon);
        ASSERT_NE(first, samples.end());
        ASSERT_GE(samples.end() - first, 2);
        for (auto sample = first; sample != samples.end(); ++sample) {
            EXPECT_LE(sample->liveBytes, first->liveBytes + MostBytes) << sample->levelsWon << " levels";
            EXPECT_LE(sample->objects, first->objects + MostObjects) << sample->levelsWon << " levels";
        }
    }

    /// The ad units shown, in order.
    std::vector<std::string> ShownAds() const {
        std::vector<std::string> units;
        for (const Json& call : ServiceCalls("ads", "Show")) units.push_back(call["unitId"]);
        return units;
    }
};

TEST_F(WholeGame, ANewPlayerWithAdsOnWinsTheFirstTwoTilesThroughEverythingThatOpens) {
    StartToMenu();
    WinLevels(10);
    ExpectPaidFor(Levels(1, 10), 0, 0);
    EXPECT_THAT(Player().TutorialsCompleted, Contains("HintTutorial"));
    EXPECT_FALSE(Player().MovesGameTutorial && Player().TimeGameTutorial) << "a mode's tutorial was shown";
    EXPECT_THAT(ShownAds(), Contains("house-banner"));
}

TEST_F(WholeGame, AReturningPlayerWinsTheLastTwoTilesPastTheInterstitialsAndFinishesTheGame) {
    StoreProfile(Levels(1, 190), R"({"RatePopUpSeen": true, "_TutorialsCompleted": ["HintTutorial"]})");
    Start();
    WinLevels(10);
    ExpectPaidFor(Levels(1, 200), 0, 0);
    EXPECT_TRUE(Player().GameBeated());
    EXPECT_THAT(ShownAds(), testing::IsSupersetOf({"house-initial-interstitial", "house-video-interstitial"}));
    ExpectFlat(0);
}

/// All the levels from a new player, with what the run holds sampled on the map every ten wins. It takes some ten
/// minutes under the sanitizers, so it runs only with WHOLE_GAME=1 in the environment.
TEST_F(WholeGame, ANewPlayerWinsEveryLevelAndNothingGrowsOnTheWay) {
    if (!std::getenv("WHOLE_GAME")) GTEST_SKIP() << "set WHOLE_GAME=1 to play all the levels";
    Start();
    WinLevels(200);
    ExpectPaidFor(Levels(1, 200), 0, 0);
    EXPECT_TRUE(Player().GameBeated());
    EXPECT_EQ(samples.size(), 21u);
    ExpectFlat(10);
    for (const Sample& sample : samples) {
        std::cout << fmt::format("{:4} levels {:10} bytes {:6} objects\n", sample.levelsWon, sample.liveBytes,
                                 sample.objects);
    }
}

}  // namespace
}  // namespace zorvan
