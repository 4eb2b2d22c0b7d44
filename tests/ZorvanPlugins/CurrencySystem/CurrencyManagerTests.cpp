/*
 * Checks how balances respond to additions, payments and named prices, and how the counters on
 * screen lag behind them. The fixture patches the starting money and the prices before the game
 * starts, then drives the wallet directly. A change reaches the balance at once, while a counter
 * shows it after the coin animation, so the second test reads both at several times.
 */
#include <climits>

#include "Engine/UI/Text.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {
namespace {

struct Balances : FlowTest {
    void SetUp() override {
        PatchAsset(
            "Settings/CurrencySettings.json",
            R"({"InitialCurrencies": {"_keys": ["Gems"], "_values": [3]}, "Costs": {"_keys": ["Hat"], "_values": [4]}})");
        StoreProfile({});
        StartToMenu();
        wallet = CurrencyManager::i();
    }

    Handle<CurrencyManager> wallet;
};

TEST_F(Balances, AreSeededSpentAndBounded) {
    wallet->_AddCurrency("Gems", 2);
    // Of 3 + 2 = 5 gems, 6 cannot be paid and a price name missing from the costs is refused. The
    // Hat then takes 4 and the last call 1, which leaves 0.
    EXPECT_FALSE(wallet->RemoveCurrency_UpdateUIInstant("Gems", 6));
    EXPECT_FALSE(wallet->RemoveCurrency_UpdateUIAnimate("Gems", "Unpriced"));
    EXPECT_TRUE(wallet->RemoveCurrency_UpdateUIInstant("Gems", "Hat"));
    EXPECT_TRUE(wallet->RemoveCurrency_UpdateUIAnimate("Gems", 1));
    EXPECT_EQ(wallet->GetCurrency("Gems"), 0);

    // The second addition would overflow, so the balance stops at INT_MAX. Removing -1 amounts to
    // adding 1 and has to stop there too.
    for (int time = 0; time < 2; ++time) wallet->_AddCurrency("Gems", INT_MAX);
    EXPECT_TRUE(wallet->_RemoveCurrency("Gems", -1));
    EXPECT_EQ(wallet->GetCurrency("Gems"), INT_MAX);

    // Adding does not create an unknown currency, and even removing 0 of it fails. SetCurrency
    // does create it.
    wallet->_AddCurrency("Shells", 5);
    EXPECT_FALSE(wallet->_RemoveCurrency("Shells", 0));
    EXPECT_EQ(wallet->GetCurrency("Shells"), -12345);
    wallet->SetCurrency("Shells", 5);
    EXPECT_EQ(wallet->GetCurrency("Shells"), 5);
}

TEST_F(Balances, ChangeAtOnceAndAreCountedAfterTheCoinsArrive) {
    SceneObject::Create("ResolutionChecker").Add<ResolutionChecker>();
    Handle<CurrencyUI> counter;
    // Two counters show the same currency, yet "counted" must be heard once per animation, not
    // once per counter.
    for (int count = 0; count < 2; ++count) {
        Scenes::ActiveRoot().AddChild("Counter", [&](SceneObject& object) {
            counter = object.Add<CurrencyUI>();
            counter->Type = "Gems";
            counter->CurrencyCoin = object.Add<Text>();
        });
    }
    std::vector<std::string> heard;
    const auto note = [&](const char* what) { return Action(Nobody, [&heard, what] { heard.push_back(what); }); };
    CurrencyAnimation animation{.AnimateParticles = true,
                                .Particles_StartPoint = Vec2{},
                                .currencyUI_callback = note("counted"),
                                .Particles_firstCoinCallback = note("first coin")};
    wallet->AddCurrency_UpdateUIAnimate("Gems", 7, animation);
    Step(0.2);
    EXPECT_EQ(wallet->GetCurrency("Gems"), 10);
    EXPECT_EQ(counter->Current_Currency(), 3);
    Step(3);
    EXPECT_EQ(counter->Current_Currency(), 10);

    // Without a starting point no coins fly: the counter still reaches 15, but "first coin" is not
    // heard again.
    animation.Particles_StartPoint.reset();
    wallet->AddCurrency_UpdateUIAnimate("Gems", 5, animation);
    Step(1);
    EXPECT_EQ(counter->Current_Currency(), 15);
    EXPECT_THAT(heard, testing::ElementsAre("first coin", "counted", "counted"));
}

}  // namespace
}  // namespace zorvan
