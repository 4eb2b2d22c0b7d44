/*
 * Turns a pooled slate to its slice's place and, on a front, fills in the amount and picture from
 * the slice's reward.
 */
#include "ZorvanPlugins/Roulette/RouletteSlates.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/RouletteData.h"

namespace zorvan {

void RouletteSlate::Initialize(float rotation, float size) {
    constexpr float Overlap = 0.1f;
    if (BackImage) BackImage->SetFillAmount(size);
    // Turned back a little to lie over the end of the slice before: one that begins at 90 degrees
    // is set at 89.9.
    GetRect().SetRotation(rotation - Overlap);
}

void RouletteSlate_Text::Initialize(float rotation, const Roulette_Loot& data, float) {
    GetRect().SetRotation(rotation);
    const RewardData* reward = data.Reward();
    if (!reward) return;
    if (RewardText) RewardText->SetText(reward->AmountText(false));
    if (!RewardImage) return;
    const bool wins = reward->Amount > 0 || reward->VideoRewarded_Amount > 0;
    if (!wins && NothingSprite) return RewardImage->SetSprite(NothingSprite);
    // Tier 1 takes the first picture. A tier beyond the list, or another currency, leaves the
    // picture as it is.
    const bool hasCoins = data.Tier >= 1 && data.Tier <= std::ssize(CoinsSprites);
    if (hasCoins && reward->Currency_Key == RewardData::COINS_CURR_KEY)
        RewardImage->SetSprite(CoinsSprites[data.Tier - 1]);
}

}  // namespace zorvan
