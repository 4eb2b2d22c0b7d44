#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zorvan {

/// The shapes of a reward string: "250", "10;2;0;1" and "100c300".
enum class TypeOfReward { OnlyCoins, Multiple, OneReward_Gold };

/// A prize: how much of which currency, with and without a video, and the keys in the image dictionary that show it.
class RewardData {
public:
    using List = std::vector<RewardData>;
    /// Makes a reward of one kind from its normal and its video amount.
    using Getter = RewardData (*)(int, int);

    static constexpr auto COINS_CURR_KEY = "Money", HINTS_CURR_KEY = "Hint", BULLSEYE_CURR_KEY = "Bullseye",
                          ROCKET_CURR_KEY = "Rocket", BEES_CURR_KEY = "Bees";
    static constexpr auto SINGLE_DEFAULT_REWARD = "c", MUTIPLE_REWARD_SEPARATOR = ";";
    static constexpr auto COINS_GOLD_SEPARATOR = "c", HINTS_GOLD_SEPARATOR = "h", BULLSEYE_GOLD_SEPARATOR = "y",
                          ROCKET_GOLD_SEPARATOR = "r", BEE_GOLD_SEPARATOR = "b";
    static constexpr auto CoinsSprite = "Coins_Reward";

    RewardData() = default;
    RewardData(std::string currency, const std::string& sprite, int amount, std::string color, bool plus, bool shine);
    RewardData(std::string currency, std::string sprite, std::string videoSprite, int amount, int videoAmount,
               std::string color, bool plus, bool shine);

    /// The picture, and the one on the video side of a reward panel.
    std::string Sprite_Key, RewardSprite_Key;
    int Amount = 0, VideoRewarded_Amount = 0;
    std::string AmountColor_Key;
    bool HasPlus = false, HasShineAnim = false;
    /// Empty when there is nothing to grant.
    std::string Currency_Key;

    int AmountFor(bool videoWatched) const { return videoWatched ? VideoRewarded_Amount : Amount; }
    /// As in "+50".
    std::string AmountText(bool videoWatched) const;

    static RewardData GetCoinsRewards(int amount, int videoAmount);
    static RewardData GetHintRewards(int amount, int videoAmount);
    static RewardData GetBullseyeRewards(int amount, int videoAmount);
    static RewardData GetRocketRewards(int amount, int videoAmount);
    static RewardData GetBeesRewards(int amount, int videoAmount);
    /// The letters, in the order they are looked for.
    static std::vector<std::pair<std::string, Getter>> RewardDataGetterDic();
    /// By position in a list.
    static std::vector<Getter> MultipleRewardsGetter();

    /// Reads coins ("250"), amounts by position ("10;2;0;1"), or a normal and a video amount around a letter
    /// ("100c300"). What is malformed is logged, and counts as 0 or as no reward.
    static List Deserialize_Rewards(const std::string& reward_string);
    static TypeOfReward _rewardContained(const std::string& reward_string, std::string& separator);
    static List _deserializeMultipleRewards(const std::string& reward_string, const std::string& separator);
    static List _deserializeSingleGoldRewards(const std::string& reward_string, const std::string& separator);

    /// These change the balances at once, and move no counter.
    static void GiveRewardsToPlayer(const List& rewards);
    static void GiveRewardToPlayer(const RewardData& reward, bool Rewarded);
};

}  // namespace zorvan
