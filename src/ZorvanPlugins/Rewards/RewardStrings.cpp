/*
 * Turns reward strings into lists of rewards. Deserialize_Rewards has _rewardContained find the
 * shape and the separator, and passes both on to the parser for that shape. The parsers turn
 * amounts into rewards through getters, chosen by position in a list or by letter. Problems are
 * logged and never thrown by this code.
 */
#include <algorithm>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Rewards/RewardData.h"

namespace zorvan {
namespace {

// Returns the empty list so that a caller can log and give up in one statement.
RewardData::List NoRewards(const std::string& text, std::string_view problem) {
    Trace::LogErrorFormat("UIRewardData: Deserialization Failed on rewad: {0} {1}", text, problem);
    return {};
}

void WarnOfReward(const std::string& text, std::string_view problem) {
    Trace::LogWarningFormat("UIRewardData: Deserialization WARNING on reward: {0} {1}", text, problem);
}

int AmountOrZero(const std::string& text, std::string_view part, int failureCode) {
    if (const auto amount = ParseInt(part)) return *amount;
    Trace::LogWarningFormat("UIRewardData: Deserialization Failed on reward: {0} TryParse Failed! ({1})", text,
                            failureCode);
    return 0;
}

// Null for an unknown letter, so the result must be checked unless the letter is known to be in
// the table.
RewardData::Getter GetterOfLetter(std::string_view letter) {
    for (const auto& [known, getter] : RewardData::RewardDataGetterDic()) {
        if (known == letter) return getter;
    }
    return nullptr;
}

}  // namespace

// Order matters when a string holds several letters: "2h6c" is split at "c", which comes before
// "h". The letters "d" and "o" also give coins.
std::vector<std::pair<std::string, RewardData::Getter>> RewardData::RewardDataGetterDic() {
    return {{COINS_GOLD_SEPARATOR, GetCoinsRewards},
            {HINTS_GOLD_SEPARATOR, GetHintRewards},
            {BULLSEYE_GOLD_SEPARATOR, GetBullseyeRewards},
            {ROCKET_GOLD_SEPARATOR, GetRocketRewards},
            {BEE_GOLD_SEPARATOR, GetBeesRewards},
            {"d", GetCoinsRewards},
            {"o", GetCoinsRewards}};
}

std::vector<RewardData::Getter> RewardData::MultipleRewardsGetter() {
    return {GetCoinsRewards, GetHintRewards, GetBullseyeRewards, GetRocketRewards, GetBeesRewards};
}

RewardData::List RewardData::Deserialize_Rewards(const std::string& reward_string) {
    std::string separator;
    const TypeOfReward shape = _rewardContained(reward_string, separator);
    if (shape == TypeOfReward::Multiple) return _deserializeMultipleRewards(reward_string, separator);
    if (shape == TypeOfReward::OneReward_Gold) return _deserializeSingleGoldRewards(reward_string, separator);
    const auto amount = ParseInt(reward_string);
    if (!amount) return NoRewards(reward_string, "TryParse Failed! (4)");
    // Plain coins have no video amount of their own: "250" gives 250 either way. A 0 is kept here,
    // unlike in a list.
    return {GetterOfLetter(SINGLE_DEFAULT_REWARD)(*amount, *amount)};
}

TypeOfReward RewardData::_rewardContained(const std::string& reward_string, std::string& separator) {
    const auto splitsOn = [&](const std::string& mark) {
        separator = reward_string.find(mark) == std::string::npos ? "" : mark;
        return !separator.empty();
    };
    // Tested before the letters, so a string with both, such as "10;2c", is read as a list.
    if (splitsOn(MUTIPLE_REWARD_SEPARATOR)) return TypeOfReward::Multiple;
    for (const auto& [letter, getter] : RewardDataGetterDic()) {
        if (splitsOn(letter)) return TypeOfReward::OneReward_Gold;
    }
    return TypeOfReward::OnlyCoins;
}

// "10;2;0;1" gives 10 coins, 2 hints and 1 rocket; the 0 for bullseyes adds no reward.
RewardData::List RewardData::_deserializeMultipleRewards(const std::string& reward_string,
                                                         const std::string& separator) {
    if (separator.empty()) return NoRewards(reward_string, "TryParse Failed! (5)");
    const std::vector<std::string> parts = Split(reward_string, separator.front());
    const std::vector<Getter> getters = MultipleRewardsGetter();
    List rewards;
    for (std::size_t position = 0; position < parts.size(); ++position) {
        // An empty part still takes up its position: in "10;;3" the 3 counts as bullseyes.
        if (parts[position].empty()) continue;
        const auto amount = ParseInt(parts[position]);
        // Called only for its log entry. The bad part is skipped and the others still count.
        if (!amount) NoRewards(reward_string, "TryParse Failed! (1)");
        // Parts beyond the last getter are dropped without a log entry.
        if (amount && *amount != 0 && position < getters.size()) rewards.push_back(getters[position](*amount, *amount));
    }
    return rewards;
}

RewardData::List RewardData::_deserializeSingleGoldRewards(const std::string& reward_string,
                                                           const std::string& separator) {
    if (separator.empty()) return NoRewards(reward_string, "Invalid Separator");
    const std::vector<std::string> parts = Split(reward_string, separator.front());
    if (parts.size() > 2) WarnOfReward(reward_string, "too many parameters, will only use the 2 first ones!");
    const int normal = AmountOrZero(reward_string, parts[0], 2);
    // "100c300" gives 100 and 300, while "300c" has nothing after the letter and gives 300 for
    // both. A video amount that is there but can't be read becomes 0, not the normal amount.
    const int video = parts.size() > 1 && !parts[1].empty() ? AmountOrZero(reward_string, parts[1], 3) : normal;
    if (const Getter getter = GetterOfLetter(separator)) return {getter(normal, video)};
    WarnOfReward(reward_string, "Separator: " + separator + " is not recognized");
    return {};
}

}  // namespace zorvan
