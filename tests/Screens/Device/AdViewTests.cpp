#include "Support/AdsTest.h"

namespace zorvan {

using AdViewTest = AdsTest;

TEST_F(AdViewTest, AMinimisedVideoEarnsNothing) {
    StartAds(0, "0");
    const int& completed = Count(AdManager::OnRewardedCompleted);
    AdManager::Rewarded_Show();
    Step(1);
    GetDriver().Send(platform::PauseInput{true});
    Step(5);
    GetDriver().Send(platform::PauseInput{false});
    Step(3.5);
    EXPECT_EQ(completed, 0);
    Step(1);
    EXPECT_EQ(completed, 1);
}

}  // namespace zorvan
