/*
 * Checks the bursts of coins that fly to a target: how many coins an amount becomes, when the
 * callbacks for the first and last landing run, how landed coins are used again and how many coins
 * of a burst sound. The fixture instantiates one manager per test, and Fly starts a burst whose
 * two callbacks write its name into the shared diary. A test then steps time and compares
 * Diary::Take, which hands over what was written since the take before, so the order and number of
 * callbacks are checked together.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/UI/Image.h"
#include "Platform/Desktop/Sound/Speakers.h"
#include "Platform/Device.h"
#include "Screens/Effects/FlyingCoins.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/Particles/MoneyParticle.h"
#include "ZorvanPlugins/Particles/ParticleManager.h"
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

// The number of coins grows far more slowly than the amount: 10 gives 6 coins and 10000 gives only
// 56. A negative amount counts as zero and still gives 2, and the largest int must stay below 200.
TEST(CoinAmounts, GrowSlowlyAndNeverOverflow) {
    const std::pair<int, int> rows[]{{-5, 2},  {0, 2},    {1, 3},    {2, 4},     {4, 5},     {10, 6},
                                     {50, 12}, {100, 16}, {500, 28}, {1000, 34}, {10000, 56}};
    for (const auto& [amount, coins] : rows) EXPECT_EQ(ParticleManager::AmountOfCoins(amount), coins) << amount;
    EXPECT_LT(ParticleManager::AmountOfCoins(INT32_MAX), 200);
}

struct FlyingCoins : EngineTest {
    void Fly(int coins, const std::string& name) {
        manager.AnimateCoins({1, -2}, Target, coins, "", diary.Writes(name + "-first"), diary.Writes(name + "-last"));
    }
    // Landed coins stay below the manager as free objects, so the default finds only those in use
    // and includeFree finds the whole stock.
    std::vector<MoneyParticle*> Coins(bool includeFree = false) {
        return manager.Object().GetAllBelow<MoneyParticle>(includeFree);
    }

    static constexpr Vec2 Target{-2, 4};
    Diary diary;
    ParticleManager& manager = *Template("coins", BuildFlyingCoins).Instantiate().Get<ParticleManager>();
};

TEST_F(FlyingCoins, ScatterThenLandAndAreUsedAgain) {
    Fly(1, "a");
    const auto coins = Coins();
    // One coin was asked for, yet the burst has two.
    ASSERT_EQ(coins.size(), 2u);
    Step(0.4);
    // Both coins start at the same point, so a distance between them shows that they have
    // scattered before heading for the target.
    EXPECT_GT(Distance(coins[0]->GetRect().WorldPosition(), coins[1]->GetRect().WorldPosition()), 0.05f);
    EXPECT_EQ(coins[0]->myImage->Alpha(), 1);
    EXPECT_EQ(diary.Take(), "");

    ASSERT_TRUE(StepUntil([this] { return !manager.isPlaying(); }));
    EXPECT_EQ(diary.Take(), "a-first a-last");
    EXPECT_LT(Distance(coins[1]->GetRect().WorldPosition(), Target), 0.001f);
    EXPECT_TRUE(Coins().empty());
    Fly(3, "b");
    // The two landed coins are taken again and one is added, which makes 3; without reuse there
    // would be 5.
    EXPECT_EQ(Coins(true).size(), 3u);
}

TEST_F(FlyingCoins, OverlappingBurstsEndTogetherAndACallbackMayStartTheNext) {
    Fly(2, "a");
    Step(0.6);
    Fly(2, "b");
    Step(3);
    // In the later of two overlapping bursts the last-landing callback runs before the
    // first-landing one, so a callback must not count on the other having run.
    EXPECT_EQ(diary.Take(), "a-first a-last b-last b-first");

    // The new burst starts from inside the callback that ends the old one, so the manager has to
    // be ready for it before it makes that call.
    manager.AnimateCoins({}, Target, 2, "", {}, {&manager, [this] { Fly(2, "next"); }});
    Step(5);
    EXPECT_EQ(diary.Take(), "next-first next-last");
}

TEST_F(FlyingCoins, LandWithNoTimeAtAllAndCallNothingWhenEndedEarly) {
    // With all three durations at zero a coin has no span of time to move through, and both
    // callbacks must still run once, in order.
    manager.forceTime = manager.forceWait = manager.moveTime = 0;
    Fly(2, "a");
    Step(1);
    EXPECT_EQ(diary.Take(), "a-first a-last");

    Fly(2, "b");
    for (MoneyParticle* coin : Coins()) manager.DestroyThisCoin(*coin);
    Step(1);
    Fly(2, "c");
    Step(1);
    // Destroying the coins of b ran no callback at that moment: b-first is missing altogether and
    // b-last comes only after c-first.
    EXPECT_EQ(diary.Take(), "c-first b-last c-last");
}

TEST_F(FlyingCoins, OnlySomeCoinsOfALargeBurstSound) {
    struct CountingSpeaker : platform::SilentSpeaker {
        std::unique_ptr<platform::Voice> Play(std::span<const std::int16_t> samples, int rate, float volume,
                                              float pitch) override {
            ++played;
            // The call is passed on so that the caller gets a voice as usual; only the count is
            // added.
            return SilentSpeaker::Play(samples, rate, volume, pitch);
        }
        int played = 0;
    } speaker;
    platform::device.speaker = &speaker;
    SceneObject& sound = SceneObject::Create("sound");
    sound.Add<SoundStore>().Initialize(Assets::Load<SoundStoreSettings>(SoundStore::prefsPathFromResources));
    sound.Add<SoundSystem>().Initialize(nullptr, nullptr);

    using enum ParticleManager::AnimateCoinsSoundMode;
    // Auto lets all of 5 coins sound but only 4 of 12. FirstHalfCoins gives 12 / 2 = 6, and Skip4
    // rounds up, since 11 coins give 3 sounds and not 2.
    for (const auto& [mode, coins, sounds] :
         {std::tuple{Auto, 12, 4}, {Auto, 5, 5}, {All, 12, 12}, {FirstHalfCoins, 12, 6}, {Skip4, 11, 3}}) {
        manager.AnimateCoins({}, Target, coins, "singlecoin", {}, {}, mode);
        Step(2);
        // The exchange also sets the count back to zero, so each row counts only its own burst.
        EXPECT_EQ(std::exchange(speaker.played, 0), sounds) << static_cast<int>(mode) << " with " << coins;
    }
}

}  // namespace
}  // namespace zorvan
