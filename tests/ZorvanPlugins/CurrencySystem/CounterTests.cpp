/*
 * Tests the on-screen currency counters against a small wallet: which counter answers for a key,
 * where counting starts, and when callbacks are run. A wallet change does not move the shown
 * number by itself; a case then asks for an animation or an instant update and steps the frames.
 * Callbacks write into a diary, so a missing or doubled one shows up in the text taken from it.
 */
#include "Engine/UI/Text.h"
#include "Screens/Kit/Counters.h"
#include "Screens/Kit/Stage.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {
namespace {

struct Counters : EngineTest {
    // Holds its balances in its own member and hands out a pointer to them, so changes made
    // through the manager stay within the test.
    struct LooseWallet : CurrencyManager {
        SerializedCurrencyDictionary* currentCurrency() override { return &balances; }
        SerializedCurrencyDictionary balances{{"Money", 100}, {"Hint", 3}};
    };

    Text& Show(const std::string& currency) {
        return kit::CurrencyCounter(canvas, currency, At({}, {300, 92}), "Icons/coin", currency).text;
    }
    static CurrencyUI& Counter() { return *CurrencyUI::GetPortraitInstance("Money"); }

    // The order of these members matters: the wallet and the first counter are built on the
    // canvas, so it has to be declared before them.
    Diary diary;
    SceneObject& canvas = kit::ScreenCanvas(Scenes::ActiveRoot());
    LooseWallet& wallet = canvas.Add<LooseWallet>();
    Text& money = Show("Money");
};

TEST_F(Counters, TheNewestEnabledOneOfTheOrientationAnswersForItsKey) {
    // A money counter exists already, but without a ResolutionChecker there is no orientation to
    // choose by and the general lookup finds nothing.
    EXPECT_FALSE(CurrencyUI::GetInstance("Money"));
    canvas.Add<ResolutionChecker>();
    Text& newer = Show("Money");
    EXPECT_EQ(CurrencyUI::GetInstance("Money")->CurrencyCoin.Get(), &newer);
    newer.Object().Destroy();
    ResolutionChecker::ScreenOrientation = Orientation::Landscape;
    EXPECT_EQ(CurrencyUI::GetInstance("Money")->CurrencyCoin.Get(), &money);
    // The landscape and portrait entries are separate objects, though the landscape one drives the
    // same text here.
    EXPECT_NE(CurrencyUI::GetInstance("Money"), &Counter());
    money.Object().SetActive(false);
    EXPECT_FALSE(CurrencyUI::GetInstanceList("Money"));
}

TEST_F(Counters, CountFromWhatThePlayerLastSawAndAreReplacedSilently) {
    wallet.SetCurrency("Money", 200);
    Text& late = Show("Money");
    // The wallet already holds 200, but the new counter begins at the 100 last shown, so the gain
    // can still be animated.
    EXPECT_EQ(late.GetText(), "100");
    Frames();
    Counter().UpdateAndAnimate(1, diary.Writes("first"));
    // The call takes the first step itself, so 29 frames more make 30 of the 60 steps in a second:
    // halfway from 100 to 200.
    Frames(29);
    EXPECT_EQ(late.GetText(), "150");

    wallet.SetCurrency("Money", 90);
    // Restarts from the shown 150 towards 90. That is 60 over 60 steps, so the call's own first
    // step gives 149. The replaced animation's callback is dropped, and the diary ends with the
    // second alone.
    Counter().UpdateAndAnimate(1, diary.Writes("second"));
    EXPECT_EQ(late.GetText(), "149");
    Step(1);
    EXPECT_EQ(late.GetText(), "90");
    EXPECT_EQ(diary.Take(), "second");
}

TEST_F(Counters, NeverPassTheirTarget) {
    // Going from the largest to the smallest value spans more than a 32-bit int can hold, so a
    // difference taken in that type would overflow.
    for (const int target : {INT32_MAX, INT32_MIN, 1000}) {
        const auto [least, most] = std::minmax({Counter().Current_Currency(), target});
        wallet.SetCurrency("Money", target);
        Counter().UpdateAndAnimate(0.04f);
        // The number is read before each frame is stepped, which catches an overshoot in the
        // middle of the short animation as well as at its end.
        for (int frame = 0; frame < 4; ++frame, Frames()) {
            EXPECT_THAT(std::stoi(money.GetText()), testing::AllOf(testing::Ge(least), testing::Le(most)));
        }
        EXPECT_EQ(money.GetText(), std::to_string(target));
    }
}

TEST_F(Counters, AllDoneWaitsForTheSlowestWhenOthersHaveNoWayToGo) {
    Text& hints = Show("Hint");
    wallet.SetCurrency("Hint", 103);
    Frames();
    // Money is at its target already, while the hints go from 3 to 103. The shared callback must
    // wait for them: silent at 0.4 s, written by 0.6.
    CurrencyUI::UpdateAndAnimate_AllInstances(0.5f, diary.Writes("all"));
    Step(0.4);
    EXPECT_EQ(diary.Take(), "");
    Step(0.2);
    EXPECT_EQ(diary.Take(), "all");
    EXPECT_EQ(hints.GetText(), "103");

    canvas.SetActive(false);
    // With the canvas inactive there are no counters to wait for, and the callback runs within the
    // call.
    CurrencyUI::UpdateAndAnimate_AllInstances(0.5f, diary.Writes("none"));
    EXPECT_EQ(diary.Take(), "none");
}

TEST_F(Counters, ASpendDuringACountUpIsNotCountedOver) {
    wallet.SetCurrency("Money", 200);
    CurrencyUI::UpdateAndAnimate_AllInstances(1, diary.Writes("done"));
    Step(0.5);
    wallet.SetCurrency("Money", 20);
    // This has to end the running count, whose later steps would otherwise write values on the way
    // to 200 over the 20. The callback of the broken-off count still arrives once.
    Counter().InstantUpdate();
    Step(1);
    EXPECT_EQ(money.GetText(), "20");
    EXPECT_EQ(diary.Take(), "done");
}

TEST_F(Counters, TheBoxStopsGrowingBeyondItsDigits) {
    SceneObject& box = canvas.AddChild("box");
    auto& counter = box.Add<CurrencyUI_ManagedOverflow>();
    counter.myContentFitter = box.Add<SizeFitter>(true, false);
    counter.ChildRT = box;
    // Five digits fit and six do not. Small and large values alternate, so the fitter must come
    // back on after each overflow as well as go off.
    for (const auto& [value, fits] :
         {std::pair{99'999, true}, {100'000, false}, {0, true}, {INT32_MAX, false}, {-1, true}}) {
        counter.ChangeText(value);
        EXPECT_EQ(counter.myContentFitter->IsEnabled(), fits) << value;
    }
    EXPECT_EQ(box.rect.Size().x, 285);
}

}  // namespace
}  // namespace zorvan
