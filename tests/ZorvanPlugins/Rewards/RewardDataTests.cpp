/*
 * Checks how reward strings are parsed into currencies and amounts, and that the pictures and
 * colours those rewards refer to exist. The parser is judged by its result and by the number of
 * warnings and errors it logs.
 */
#include <fmt/core.h>

#include "Support/TracedTest.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/Rewards/RewardData.h"

namespace zorvan {
namespace {

struct RewardDataTest : TracedTest {};

TEST_F(RewardDataTest, ReadsEveryShapeOfRewardString) {
    // A letter picks the currency, with the plain amount before it and the video amount after it;
    // "3r" has no second number and gives 3/3. In a list the position picks the currency and zeros
    // are dropped, while a lone "0d" is kept. Text that overflows an int, like 99999999999, gives
    // an error and no reward.
    const struct {
        std::string text, rewards;
        std::size_t warnings = 0, errors = 0;
    } cases[] = {
        {"250", "Money 250/250 "},
        {"100c300", "Money 100/300 "},
        {"4h8", "Hint 4/8 "},
        {"2y6", "Bullseye 2/6 "},
        {"3r", "Rocket 3/3 "},
        {"5b", "Bees 5/5 "},
        {"0d", "Money 0/0 "},
        {"7o9", "Money 7/9 "},
        {"10;2;0;1", "Money 10/10 Hint 2/2 Rocket 1/1 "},
        {";;;;;5", ""},
        {"5h10c", "Money 0/0 ", 1},
        {"1c2c3", "Money 1/2 ", 1},
        {"c12", "Money 0/12 ", 1},
        {"xyz", "Bullseye 0/0 ", 2},
        {"10;x", "Money 10/10 ", 0, 1},
        {"99999999999", "", 0, 1},
        {"", "", 0, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        // The log keeps growing across the cases, so only the difference belongs to this one.
        const std::size_t warnings = Warnings().size(), errors = Errors().size();
        std::string rewards;
        for (const RewardData& reward : RewardData::Deserialize_Rewards(expected.text)) {
            rewards += fmt::format("{} {}/{} ", reward.Currency_Key, reward.Amount, reward.VideoRewarded_Amount);
        }
        EXPECT_EQ(rewards, expected.rewards);
        EXPECT_EQ(Warnings().size() - warnings, expected.warnings);
        EXPECT_EQ(Errors().size() - errors, expected.errors);
    }
}

TEST_F(RewardDataTest, EveryKindHasItsShippedPicturesAndColour) {
    for (const RewardData& reward : RewardData::Deserialize_Rewards("1;1;1;1;1")) {
        for (const std::string& key : {reward.Sprite_Key, reward.RewardSprite_Key, "Chest_" + reward.Currency_Key}) {
            EXPECT_TRUE(ImageDictionary::GetImage(key)) << key;
        }
        // Black counts as a missing colour here.
        EXPECT_NE(ImageDictionary::GetColor(reward.AmountColor_Key), Color::Black()) << reward.AmountColor_Key;
    }
}

}  // namespace
}  // namespace zorvan
