/*
 * A day is a list of rewards, parsed from its reward string at construction; a default-built day
 * has an empty list.
 */
#pragma once

#include "ZorvanPlugins/Rewards/RewardData.h"

namespace zorvan {

/// One day of the schedule.
struct DailyGift_Template {
    DailyGift_Template() = default;
    explicit DailyGift_Template(const std::string& rewardString)
        : Rewards(RewardData::Deserialize_Rewards(rewardString)) {}

    RewardData::List Rewards;
};

struct DailyGift : DailyGift_Template {
    using DailyGift_Template::DailyGift_Template;
};

}  // namespace zorvan
