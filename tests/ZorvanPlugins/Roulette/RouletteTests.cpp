/*
 * Tests the wheel of fortune: which loot table a level gets, how its weights are balanced and
 * drawn, and how the disc, the callback and the lights behave during a spin. The fixture's Spin
 * stores the slice handed to the callback in prizes, where a null pointer stands for a spin
 * without a prize, and Stops runs the game until the wheel rests. Spinning tests call Initialize
 * first, while the table tests work on RouletteLootManager or a table directly.
 */
#include "Engine/UI/Image.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/Roulette/RouletteLight.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"
#include "ZorvanPlugins/Roulette/RoulettePoolSpawner.h"

namespace zorvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A wheel that has no pools, no curve and no lights.
class RouletteTest : public TracedTest, public Tracked {
protected:
    // Members are initialised before this body runs, so wheel already exists although it is
    // declared below. Equal ends in both ranges fix the number of spins and the time, which keeps
    // the tests repeatable.
    RouletteTest() {
        wheel.Rotator = wheel.Object().AddChild("Disc");
        wheel.spawner = wheel.Object().Add<RoulettePoolSpawner>();
        wheel.AmountOfSpins = {2, 2};
        wheel.TimeToSpin = {0.5f, 0.5f};
    }

    auto Spin(RouletteDirection direction = RouletteDirection::Default) {
        return wheel.Spin({this, [this](float, const Roulette_Loot* slice, int) { prizes.push_back(slice); }}, {},
                          direction);
    }
    bool Stops() {
        return StepUntil([this] { return wheel.Rotating() == Roulette::RotationState::Stopped; });
    }

    Roulette& wheel = SceneObject::Create("Wheel").Add<Roulette>();
    std::vector<const Roulette_Loot*> prizes;
};

TEST_F(RouletteTest, TablesFollowTheLevelAndFallBackToTheFirst) {
    // The pairs sit on both sides of some borders: 21 still gives table 1 and 22 gives table 2,
    // 101 gives 3 and 102 gives 4.
    for (const auto& [level, table] : {std::pair{0, 1}, {21, 1}, {22, 2}, {101, 3}, {102, 4}, {201, 5}, {500, 6}}) {
        EXPECT_EQ(RouletteLootManager::GetLootTable(level)->ID, table) << level;
        EXPECT_EQ(RouletteLootManager::GetLootTable(level)->Loots.size(), 6u);
    }
    EXPECT_THAT(Errors(), ElementsAre());

    // Level 1 gets table 2. Level 6 asks for table 4, which isn't there, so the first table, 9, is
    // used and an error logged. The steps are listed from high to low, so the lookup can't rely on
    // ascending order.
    RouletteLootManager::RegenerateData(R"({"tables": [{"id": 9}, {"id": 2}], "progression_sets": [
        {"language": "UN", "progression": [{"min_level": 5, "roulette_id": 4}, {"min_level": 1, "roulette_id": 2}]}]})");
    EXPECT_EQ(RouletteLootManager::GetLootTable(1)->ID, 2);
    EXPECT_EQ(RouletteLootManager::GetLootTable(6)->ID, 9);
    RouletteLootManager::RegenerateData(R"({"tables": [{"id": 9}]})");
    EXPECT_EQ(RouletteLootManager::GetLootTable(1)->ID, 9);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("does not have the ID: 4"), HasSubstr("default is also missing")));
}

TEST_F(RouletteTest, CommonPrizesWithoutAVideoAmountAreGivenOne) {
    // For a video, 5 hints of tier 1 become 15 and 3 coins of tier 2 become 4, while tier 3 stays
    // at 3. The last row brings its own video amount, 5, which is kept.
    RouletteLootManager::RegenerateData(R"({"tables": [{"loots": [{"tier": 1, "reward_string": "5h"},
        {"tier": 2, "reward_string": "3c"}, {"tier": 3, "reward_string": "3c"}, {"tier": 1, "reward_string": "3c5"}]}]})");
    std::vector<int> amounts;
    for (const auto& loot : RouletteLootManager::data().tables[0].Loots)
        amounts.push_back(loot.Reward()->AmountFor(true));
    EXPECT_THAT(amounts, ElementsAre(15, 4, 3, 5));
}

TEST_F(RouletteTest, WeightsAreBalancedEvenWhenThereAreNone) {
    using Weights = std::vector<int>;
    // Weights are scaled to a sum of 1000 and the rounding rest goes to the first slice: three
    // equal ones get 333 each, and the missing 1 makes the first 334. All zeros count as equal,
    // which also avoids a division by zero.
    const std::pair<Weights, Weights> cases[] = {
        {{1, 1, 1}, {334, 333, 333}}, {{1000, 600, 400}, {500, 300, 200}}, {{0, 0, 0}, {334, 333, 333}}, {{}, {}}};
    for (const auto& [given, expected] : cases) {
        Roulette_Loot_Table table;
        for (const int chances : given) table.Loots.push_back({.Chances = chances});
        table.FixChances();
        Weights balanced;
        for (const Roulette_Loot& loot : table.Loots) balanced.push_back(loot.Chances);
        EXPECT_EQ(balanced, expected);
    }
}

TEST_F(RouletteTest, ADrawFallsInTheSliceOfItsWeight) {
    const Roulette_Loot_Table& table = *RouletteLootManager::GetLootTable(1);
    // A draw of exactly 1 lies beyond the last slice and must still give a valid index, here 0.
    for (const auto& [draw, slice] :
         {std::pair{0.0f, 0u}, {0.25f, 1u}, {0.7f, 2u}, {0.89f, 3u}, {0.999f, 5u}, {1.0f, 0u}}) {
        EXPECT_EQ(table.IndexAt(draw), slice) << draw;
    }
}

TEST_F(RouletteTest, EitherWayTheDiscTurnsWithoutAJumpAndRestsOnTheResult) {
    wheel.Initialize(1);
    EXPECT_THAT(Errors(), Contains(HasSubstr("No puedo dar un Slate Back Text de Tier: T1")));
    // Odd rounds turn right and even ones left, and the first four use AutoSizeUI, so both
    // directions run under both settings. Each round starts from where the last one stopped.
    for (int round = 0; round < 8; ++round) {
        const bool right = round % 2;
        wheel.AutoSizeUI = round < 4;
        const float before = wheel.Rotator->rect.Rotation();
        const auto spin = Spin(right ? RouletteDirection::Right : RouletteDirection::Left);
        Frames();
        // The remainder maps the difference into -180 to 180, so passing a full turn doesn't look
        // like a jump.
        const float firstStep = std::remainder(wheel.Rotator->rect.Rotation() - before, 360.0f);
        EXPECT_NEAR(firstStep, (right ? 1 : -1) * spin->TotalDegrees / 30, 0.1);
        EXPECT_EQ(Spin(), spin) << "a wheel that is slowing down takes no new spin";
        ASSERT_TRUE(Stops());
        // SpinResult is a fraction of a turn: 0.25 has to rest at 180 - 90 = 90 degrees, give or
        // take full turns.
        EXPECT_NEAR(std::remainder(wheel.Rotator->rect.Rotation() + spin->SpinResult * 360 - 180, 360.0f), 0, 0.01);
    }
    EXPECT_EQ(prizes.size(), 8u);
}

TEST_F(RouletteTest, ASpinOfNoTimeAndOneOfAnEmptyTableStillEnd) {
    // A duration of zero must not turn the rotation into NaN or infinity, and the endless spin
    // must end at its timeout. The empty table still calls back, with a null slice.
    wheel.TimeToSpin = {};
    wheel.InfiniteSpin = true;
    wheel.InfiniteSpin_Timeout = 0.1f;
    for (const std::string_view text : {RouletteLootManager::LOOT_TABLE_SERIALIZED, std::string_view("{}")}) {
        RouletteLootManager::RegenerateData(text);
        wheel.Initialize(1);
        Spin();
        ASSERT_TRUE(Stops());
        EXPECT_TRUE(std::isfinite(wheel.Rotator->rect.Rotation()));
    }
    EXPECT_THAT(prizes, ElementsAre(testing::NotNull(), nullptr));
}

TEST_F(RouletteTest, AWheelThatWasDisabledInMidSpinSpinsAgain) {
    wheel.Initialize(1);
    const auto interrupted = Spin();
    Frames(3);
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    // The interrupted spin must not block a new one, nor deliver a prize of its own: one entry in
    // prizes, not two.
    EXPECT_NE(Spin(), interrupted);
    ASSERT_TRUE(Stops());
    EXPECT_EQ(prizes.size(), 1u);
}

TEST_F(RouletteTest, EveryThirdLightRunsAroundTheRimAndAllBlinkAfterASpin) {
    for (int index = 0; index < 8; ++index) {
        RouletteLight& light = wheel.Object().AddChild("Light").Add<RouletteLight>();
        light.BackLight = light.FrontLight = light.Object().Add<Image>();
        wheel.Lights.emplace_back(light);
    }
    const auto lit = [this] {
        std::string row;
        for (const auto& light : wheel.Lights) row += light->FrontLight->IsEnabled() ? '*' : '.';
        return row;
    };
    wheel.Initialize(1);
    // Lights 0 and 3 are lit and 6 stays dark. Later the pair stands at 7 and 2, one place back
    // with the wrap around the rim; in the spin to the left it is at 1 and 4.
    EXPECT_EQ(lit(), "*..*....");
    Step(1.5);
    EXPECT_EQ(lit(), "..*....*");
    Spin(RouletteDirection::Left);
    Step(0.3);
    EXPECT_EQ(lit(), ".*..*...");
    ASSERT_TRUE(Stops());
    // The blink starts dark and has all lights on a second later.
    EXPECT_EQ(lit(), "........");
    Step(1);
    EXPECT_EQ(lit(), "********");
}

}  // namespace
}  // namespace zorvan
