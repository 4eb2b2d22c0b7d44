/*
 * Ties the analytics settings to their JSON keys and finds the group of a value. The derived slots
 * hand over the base fields first and then their own. The keys must match the stored settings, so
 * renaming one cuts off the value saved under it.
 */
#include "ZorvanPlugins/Analytics/AnalyticsSettings.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

// Keeps the highest start that does not exceed the value, whatever the order of the entries. With
// groups starting at 0, 10 and 50, a value of 25 falls in the one that starts at 10. The `>=` lets
// a later entry win a tie.
std::string SingleAnaltticConfig_SpecialGrouping::GroupOf(int value) const {
    SpecialGroupingAnalyticDictionary_int::Entry best{"", std::numeric_limits<int>::min()};
    for (const auto& group : SpecialGroupingDic) {
        if (group.second <= value && group.second >= best.second) best = group;
    }
    return best.first;
}

void SingleAnalyticConfig::Fields(JsonFields& field) {
    field("Use", Use);
    field("LegacyAnalytic", LegacyAnalytic);
    field("Text", Text);
    field("ParameterName", ParameterName);
    field("Localize", Localize);
    field("AmountOfDigits", AmountOfDigits);
    field("FormatOrder", FormatOrder);
}

// Fields is not virtual, so a call through the base type would leave out the two fields added
// here.
void SingleAnalyticConfig_x::Fields(JsonFields& field) {
    SingleAnalyticConfig::Fields(field);
    field("UniqueID", UniqueID);
    field("GroupSize", GroupSize);
}

void SingleAnaltticConfig_SpecialGrouping::Fields(JsonFields& field) {
    SingleAnalyticConfig::Fields(field);
    field("SpecialGroupingDic", SpecialGroupingDic);
}

// A slot missing from this list would keep its defaults, with `Use` off, and never be sent.
void AnalyticsSettings::Fields(JsonFields& field) {
    field("NewUser", NewUser);
    field("Level", Level);
    field("Level_X", Level_X);
    field("Share", Share);
    field("ShareScreenshot", ShareScreenshot);
    field("Interstitial_X", Interstitial_X);
    field("Rewarded_X", Rewarded_X);
    field("AdClickedRewarded", AdClickedRewarded);
    field("AdClickedInterstitial", AdClickedInterstitial);
    field("AdClickedBanner", AdClickedBanner);
    field("Game", Game);
    field("EasyGame", EasyGame);
    field("ArcadeGame", ArcadeGame);
    field("Hint", Hint);
    field("Coins", Coins);
    field("ViewedSpecialRewarded", ViewedSpecialRewarded);
    field("TotalSpecialRewarded", TotalSpecialRewarded);
    field("NotificationClicked", NotificationClicked);
    field("DailyGiftTaken", DailyGiftTaken);
    field("LoseGame", LoseGame);
    field("ArcadeLoseGame", ArcadeLoseGame);
}

}  // namespace zorvan
