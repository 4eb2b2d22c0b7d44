#pragma once

#include <string>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

class JsonFields;

/// Whether the language's code is part of an event's name. `Both` sends the event twice.
enum class AnalyticsLocalizeType { Yes, No, Both };
/// The order of a name's parts: N is the text, X the amount and group, L the language.
enum class AnalyticsOrder { N_X_L, L_N_X, X_L_N, L_X_N };

/// How one kind of event is named.
struct SingleAnalyticConfig {
    bool Use = false;
    /// The amount goes into the name instead of a parameter.
    bool LegacyAnalytic = false;
    std::string Text, ParameterName;
    AnalyticsLocalizeType Localize = AnalyticsLocalizeType::Yes;
    /// The least digits of an amount in a name. It grows with the amounts sent, until the app ends.
    int AmountOfDigits = 0;
    AnalyticsOrder FormatOrder = AnalyticsOrder::N_X_L;

    void Fields(JsonFields& field);
};

/// An event that is counted in the profile, and sent for every `GroupSize`-th count.
struct SingleAnalyticConfig_x : SingleAnalyticConfig {
    std::string UniqueID;
    int GroupSize = 1;

    void Fields(JsonFields& field);
};

using SpecialGroupingAnalyticDictionary_int = SerializableDictionary<std::string, int>;

/// An event whose name tells which group a value falls in.
struct SingleAnaltticConfig_SpecialGrouping : SingleAnalyticConfig {
    /// The lowest value of each group.
    SpecialGroupingAnalyticDictionary_int SpecialGroupingDic;

    /// Empty for a value below every group. Of groups that start together, the last counts.
    std::string GroupOf(int value) const;
    void Fields(JsonFields& field);
};

struct AnalyticsSettings {
    static constexpr auto prefsPathFromResources = "AnalyticsSettings";

    SingleAnalyticConfig NewUser, Level;
    SingleAnalyticConfig_x Level_X;
    SingleAnalyticConfig Share, ShareScreenshot;
    SingleAnalyticConfig_x Interstitial_X, Rewarded_X;
    SingleAnalyticConfig AdClickedRewarded, AdClickedInterstitial, AdClickedBanner, Game, EasyGame, ArcadeGame, Hint;
    SingleAnaltticConfig_SpecialGrouping Coins, ViewedSpecialRewarded, TotalSpecialRewarded;
    SingleAnalyticConfig NotificationClicked, DailyGiftTaken;
    SingleAnaltticConfig_SpecialGrouping LoseGame, ArcadeLoseGame;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
