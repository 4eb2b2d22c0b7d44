/*
 * Steps through game time with the ads running and checks what the ad views pay and show. One test
 * compares the time a rewarded video is in view with the count of completed rewards; the other
 * gathers banner tips as the hint balance and the tutorial progress change.
 */
#include "Game/Controllers/GameController.h"
#include "Screens/Device/Ads/AdViews.h"
#include "Support/AdsTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

using AdViewTest = AdsTest;

TEST_F(AdViewTest, AMinimisedVideoEarnsNothing) {
    StartAds(0, "0");
    const int& completed = Count(AdManager::OnRewardedCompleted);
    AdManager::Rewarded_Show();
    Step(1);
    // The five seconds in the background do not count: 1 + 3.5 seconds in view earn nothing yet,
    // and the last second makes 5.5 and earns the reward.
    GetDriver().Send(platform::PauseInput{true});
    Step(5);
    GetDriver().Send(platform::PauseInput{false});
    Step(3.5);
    EXPECT_EQ(completed, 0);
    Step(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdViewTest, NoTipPointsAtTheLightBulbBeforeTheFirstHintsAreHandedOut) {
    StartAds();
    const auto tipsShown = [this] {
        std::set<std::string> tips;
        // Twice as many showings as there are tips, so that a rotation has room to come round.
        for (std::size_t view = 0; view < 2 * AdTips.size(); ++view) {
            AdManager::Banner_Hide();
            AdManager::Banner_Show();
            Step(0.5);
            tips.insert(TextOf("BannerAd/Tip"));
        }
        return tips;
    };
    const std::string bulb = Localization::Translate("<AD_TIP_HINT>");
    EXPECT_FALSE(tipsShown().contains(bulb));
    CurrencyManager::i()->SetCurrency(CurrencyManager::HINT, 1);
    EXPECT_TRUE(tipsShown().contains(bulb)) << "a hint from elsewhere";
    CurrencyManager::i()->SetCurrency(CurrencyManager::HINT, 0);
    EXPECT_FALSE(tipsShown().contains(bulb));
    GameFlow::CurrentProfile()->CompleteTutorial(GameController::HintTutorial);
    EXPECT_TRUE(tipsShown().contains(bulb)) << "every hint spent, but the bulb is known";
}

}  // namespace zorvan
