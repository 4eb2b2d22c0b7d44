#include "Engine/UI/Text.h"
#include "Screens/Device/Ads/AdViews.h"
#include "Support/AdsTest.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

using AdViewTest = AdsTest;

TEST_F(AdViewTest, EveryTipFitsInEveryLanguage) {
    StartAds();
    SceneObject& ads = SceneObject::Create("Ads");
    ads.KeepAcrossScenes();
    for (const AdTip& tip : AdTips) {
        ads.AddChild("Banner", [&](SceneObject& root) { BuildBannerAd(root, tip, {-1, 50}, {}); });
        ads.AddChild("Rewarded", [&](SceneObject& root) {
            BuildRewardedAd(root, tip, {}, {});
            root.Walk(true, [](SceneObject& part) { part.SetActive(true); });
        });
    }
    for (const Language language : Localization::GetAllSystemLanguages()) {
        Localization::ChangeLanguage(language);
        Frames();
        for (Text* text : ads.GetAllBelow<Text>()) {
            EXPECT_FALSE(text->Overflows() || text->GetText().starts_with("[er")) << text->GetText();
        }
    }
}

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
