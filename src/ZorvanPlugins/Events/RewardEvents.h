#pragma once

#include <optional>
#include <string>

#include "ZorvanPlugins/Events/GEvent.h"

/// Videos, chests, the wheel and the daily gift.
namespace zorvan {

class RewardData;
struct DailyGift;

/// A rewarded video has been offered.
struct GEvent_RewardedOptionGaveToPlayer : GEvent<GEvent_RewardedOptionGaveToPlayer> {
    bool ThrowAnalytics = false;
    std::string origin;
    int levelID = 0;
    std::optional<int> RouletteID;
};

/// A rewarded video has been watched to its end.
struct GEvent_PlayerWatchedRewarded : GEvent<GEvent_PlayerWatchedRewarded> {
    bool ThrowAnalytics = false;
    std::string origin;
    int levelID = 0;
    std::optional<int> RouletteID;
};

struct GEvent_ChestPopUp_Closed : GEvent<GEvent_ChestPopUp_Closed> {
    bool RewardWatched = false;
    const RewardData* RewardedData = nullptr;
};

struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

struct GEvent_RoulettePopUp_HintSales : GEvent<GEvent_RoulettePopUp_HintSales> {
    int amount = 0;
    bool animated = false;
};

struct GEvent_Day_DailyGiftRecieved : GEvent<GEvent_Day_DailyGiftRecieved> {
    const DailyGift* Gift = nullptr;
    int index = 0;
};

struct GEvent_IAPS_DailyGift : GEvent<GEvent_IAPS_DailyGift> {
    bool active = false;
};

}  // namespace zorvan
