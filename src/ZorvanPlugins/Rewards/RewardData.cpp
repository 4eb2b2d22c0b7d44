/*
 * Describes rewards, builds the ready-made kinds and pays them out through CurrencyManager. Each
 * reward carries a plain amount and one for a watched video, and the same choice between them
 * serves both the text and the payment. Payment needs a CurrencyManager instance; without one it
 * logs an error and grants nothing.
 */
#include "ZorvanPlugins/Rewards/RewardData.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {
namespace {

bool CanGrant() {
    if (CurrencyManager::i()) return true;
    Trace::LogError("UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
    return false;
}

void Grant(const std::string& currency, int amount) {
    // The currency display is not animated here; ChestPopUp refreshes it once its chest has
    // closed.
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate(currency, amount,
                                                      {.Particles_Sound = "", .AnimateCurrencyUI = false});
}

}  // namespace

RewardData::RewardData(std::string currency, const std::string& sprite, int amount, std::string color, bool plus,
                       bool shine)
    : RewardData(std::move(currency), sprite, sprite, amount, amount, std::move(color), plus, shine) {}

RewardData::RewardData(std::string currency, std::string sprite, std::string videoSprite, int amount, int videoAmount,
                       std::string color, bool plus, bool shine)
    : Sprite_Key(std::move(sprite)),
      RewardSprite_Key(std::move(videoSprite)),
      Amount(amount),
      VideoRewarded_Amount(videoAmount),
      AmountColor_Key(std::move(color)),
      HasPlus(plus),
      HasShineAnim(shine),
      Currency_Key(std::move(currency)) {}

std::string RewardData::AmountText(bool videoWatched) const {
    // With HasPlus set, an amount of 50 reads "+50".
    return (HasPlus ? "+" : "") + std::to_string(AmountFor(videoWatched));
}

RewardData RewardData::GetCoinsRewards(int amount, int videoAmount) {
    return {COINS_CURR_KEY, CoinsSprite, "Rou_Coins_Button_Reward", amount, videoAmount, "Coins", true, false};
}

RewardData RewardData::GetHintRewards(int amount, int videoAmount) {
    return {HINTS_CURR_KEY, "Hint", "Hint", amount, videoAmount, "Hint", true, false};
}

RewardData RewardData::GetBullseyeRewards(int amount, int videoAmount) {
    return {BULLSEYE_CURR_KEY, "Rou_Bullseye", "Rou_Bullseye", amount, videoAmount, "Bullseye", true, false};
}

RewardData RewardData::GetRocketRewards(int amount, int videoAmount) {
    return {ROCKET_CURR_KEY, "Rou_Rocket", "Rou_Rocket", amount, videoAmount, "Rocket", true, false};
}

RewardData RewardData::GetBeesRewards(int amount, int videoAmount) {
    // Of the ready-made kinds, this is the one with the shine animation switched on.
    return {BEES_CURR_KEY, "Bees", "Bees_Button_Reward", amount, videoAmount, "Bees", true, true};
}

void RewardData::GiveRewardsToPlayer(const List& rewards) {
    // Checking once up front logs a missing manager a single time, not once for each reward.
    if (rewards.empty() || !CanGrant()) return;
    // A list is paid at the plain amounts, as if no video had been watched.
    for (const RewardData& reward : rewards) GiveRewardToPlayer(reward, false);
}

void RewardData::GiveRewardToPlayer(const RewardData& reward, bool Rewarded) {
    // A reward without a currency key is skipped silently, before the manager is looked up.
    if (!reward.Currency_Key.empty() && CanGrant()) Grant(reward.Currency_Key, reward.AmountFor(Rewarded));
}

}  // namespace zorvan
