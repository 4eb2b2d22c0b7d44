/*
 * Spins the prize wheel and checks that the slice under the pointer, the offer or chest that
 * follows and the change in the wallet agree. A usual round is Rig to fix the slice, OpenAndSpin,
 * a tap to stop, PrizeUnderPointer to read the screen, CollectAndLeave, and Paid for the
 * difference. StartInMenu has to come before Paid, because it notes the balance from which the
 * first difference is taken. Other tests disturb the round with early exits, repeated calls and a
 * restart.
 */
#include <nlohmann/json.hpp>

#include "Support/AdsTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"
#include "ZorvanPlugins/Roulette/RoulettePopUp.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {
namespace {

class WheelTest : public AdsTest {
protected:
    struct Prize {
        int coins = 0, hints = 0;

        bool operator==(const Prize&) const = default;
        // GoogleTest finds this by its name and uses it to print prizes in failure messages.
        friend void PrintTo(const Prize& prize, std::ostream* out) {
            *out << prize.coins << " coins and " << prize.hints << " hints";
        }
    };

    void StartInMenu() {
        Start();
        WaitForScene("Menu");
        before_ = Wallet();
    }

    /// Gives all of the menu wheel's weight to one slice.
    static void Rig(int slice) {
        auto& loots = RouletteLootManager::data().tables.front().Loots;
        // The comparison gives a weight of 1 to the chosen slice and 0 to the others. The table is
        // shared, so it stays like this for later spins until the next call.
        for (int index = 0; index < std::ssize(loots); ++index) loots[index].Chances = index == slice;
    }

    void OpenAndSpin() {
        TapWhenReady("ShowRouletteUI");
        TapWhenReady("_spinButton");
        Step(0.5);
    }

    /// Waits for the offer or the chest, and reads the prize from the picture and the number nearest to the pointer.
    Prize PrizeUnderPointer() {
        std::vector<ScreenView::Item> wheel;
        EXPECT_TRUE(StepUntil(
            [&] {
                // The wheel is noted anew each time until the offer or chest shows, which leaves
                // its last state for reading. Call this before either is up: otherwise the list
                // stays empty and at(0) throws.
                if (HasPopUp("ChestPopUp") || Sees("RewardPanel")) return true;
                wheel = ItemsIn("RoulettePopUp/Wheel");
                return false;
            },
            15));
        // Gives the items with this name, nearest first. It works on a copy, because the same
        // wheel is searched for several names.
        const auto named = [&](std::string_view name, Vec2 near) {
            auto items = wheel;
            std::erase_if(items, [name](const ScreenView::Item& item) { return !item.path.ends_with(name); });
            std::ranges::sort(items, {}, [near](const auto& item) { return Distance(item.rect.Center(), near); });
            return items;
        };
        const Vec2 pointer = named("/Pointer", {}).at(0).rect.Center();
        const auto picture = named("/RewardImage", pointer).at(0), number = named("/RewardText", pointer).at(0);
        const auto pegs = named("/Peg", pointer);
        EXPECT_NEAR(picture.rect.Center().x, pointer.x, 2);
        EXPECT_NEAR(number.rect.Center().x, pointer.x, 2);
        // In the middle of a slice the two nearest pegs are equally far from the pointer. With the
        // pointer at 270 and pegs at 240 and 300, the sum is 540, twice the pointer.
        EXPECT_NEAR(pegs.at(0).rect.Center().x + pegs.at(1).rect.Center().x, 2 * pointer.x, 4) << "not mid-slice";
        const int amount = std::stoi(*number.text);
        // Whatever is not the light bulb counts as coins, so a slice showing "+0" gives no coins
        // and no hints, which equals an empty Prize.
        return picture.sprite == "Large/light-bulb" ? Prize{.hints = amount} : Prize{.coins = amount};
    }

    void CollectAndLeave() {
        // The offer waits for an answer, whereas a chest that came by itself needs no tap.
        if (Sees("RoulettePopUp/RewardPanel")) TapWhenReady("RoulettePopUp/NormalButton");
        WaitUntilAllHasClosed();
    }

    void WaitUntilAllHasClosed() {
        Step(4);
        ASSERT_TRUE(StepUntil([this] { return Look().popups.empty(); }, 15));
    }

    static Prize Wallet() { return {CurrencyManager::Balance("Money"), CurrencyManager::Balance("Hint")}; }

    /// Since the last call.
    Prize Paid() {
        // Stores the new balance and takes the old one in a single step, so a payment is reported
        // once. From 100 to 175 coins gives 75, and a second call gives nothing.
        const Prize before = std::exchange(before_, Wallet());
        return {before_.coins - before.coins, before_.hints - before.hints};
    }

private:
    Prize before_;
};

TEST_F(WheelTest, EverySlicePaysWhatThePointerShows) {
    // In the order of the loot table, since the index is also what Rig takes. The last slice pays
    // nothing.
    const Prize slices[] = {{.coins = 100}, {.hints = 2}, {.coins = 75}, {.hints = 4}, {.coins = 300}, {}};
    StartInMenu();
    for (int slice = 0; slice < std::ssize(slices); ++slice) {
        SCOPED_TRACE(slice);
        Rig(slice);
        OpenAndSpin();
        Tap("_spinButton");
        EXPECT_EQ(PrizeUnderPointer(), slices[slice]);
        EXPECT_EQ(HasPopUp("ChestPopUp"), slice >= 4) << "only the rare prizes come without an offer";
        CollectAndLeave();
        EXPECT_EQ(Paid(), slices[slice]);
    }
}

TEST_F(WheelTest, ASliceOfNothingLooksLikeNoPrize) {
    StartInMenu();
    TapWhenReady("ShowRouletteUI");
    WaitForPopUp("RoulettePopUp");
    Step(1);
    const std::vector<ScreenView::Item> wheel = ItemsIn("RoulettePopUp/Wheel");
    std::map<std::string, std::string> pictureOf;
    for (const ScreenView::Item& number : wheel) {
        if (!number.path.ends_with("/RewardText")) continue;
        const ScreenView::Item* nearest = nullptr;
        for (const ScreenView::Item& picture : wheel) {
            if (!picture.path.ends_with("/RewardImage")) continue;
            const float distance = Distance(picture.rect.Center(), number.rect.Center());
            // Pairs each number with the picture closest to it, as the two are separate items on
            // the wheel.
            if (!nearest || distance < Distance(nearest->rect.Center(), number.rect.Center())) nearest = &picture;
        }
        ASSERT_TRUE(nearest) << *number.text;
        pictureOf[*number.text] = nearest->sprite.value_or("");
    }
    ASSERT_TRUE(pictureOf.contains("+0") && pictureOf.contains("+300")) << testing::PrintToString(pictureOf);
    // The empty slice needs a picture of its own: an item without a sprite was noted as "", and
    // that is refused along with the two coin pictures.
    EXPECT_THAT(pictureOf["+0"], testing::Not(testing::AnyOf("", pictureOf["+300"], pictureOf["+100"])));
}

TEST_F(WheelTest, AWheelLeftAloneStopsByItselfAndItsPrizeIsSaved) {
    StartProcess();
    WaitForScene("Menu");
    OpenAndSpin();
    EXPECT_EQ(TextOf("_spinButton"), "Touch to stop");
    Step(8);
    const Prize shown = PrizeUnderPointer();
    CollectAndLeave();
    Quit();

    StartInMenu();
    // The wallet equals the prize alone because the first run began with nothing in it.
    EXPECT_EQ(Wallet(), shown);
}

TEST_F(WheelTest, AVideoPaysMoreAndOneLeftEarlyKeepsTheOffer) {
    StartInMenu();
    std::optional<int> reportedWheel;
    GEvent_PlayerWatchedRewarded::RegisterListener(this, [&](auto& watched) { reportedWheel = watched.RouletteID; });
    Rig(2);
    OpenAndSpin();
    Tap("RoulettePopUp/Wheel");
    TapWhenReady("RoulettePopUp/RewardedButton");
    // One second is too short, so nothing is paid and the offer stays; the 5.1 seconds below are
    // enough.
    Watch("RewardedAd", 1);
    EXPECT_EQ(Paid(), Prize{});

    // Three times the 75 coins of the slice.
    EXPECT_EQ(TextOf("RoulettePopUp/RewardAmountText"), "225");
    TapWhenReady("RoulettePopUp/RewardedButton");
    Watch("RewardedAd", 5.1);
    WaitForPopUp("ChestPopUp");
    WaitUntilAllHasClosed();
    EXPECT_EQ(Paid(), Prize{.coins = 225});
    EXPECT_EQ(reportedWheel, 1);

    OpenAndSpin();
    Tap("_spinButton");
    // The wheel is still rigged to the same slice. It must show 75 again, so the 225 of the video
    // was not written into the table.
    EXPECT_EQ(PrizeUnderPointer(), Prize{.coins = 75}) << "the slice keeps its own amounts";
}

TEST_F(WheelTest, ItTicksWhileItIsFastAndCreepsInSilence) {
    StartInMenu();
    Rig(0);
    OpenAndSpin();
    const auto ticksWithin = [this](int frames) {
        bool ticked = false;
        // Looks before each frame, as a tick is short and a single look at the end could miss it.
        for (; frames > 0; --frames, Frames()) ticked |= SoundSystem::i()->IsPlayingSound("RuletaTic");
        return ticked;
    };
    EXPECT_TRUE(ticksWithin(20));
    Tap("_spinButton");
    Step(3.2);
    EXPECT_FALSE(ticksWithin(120));
    // The offer is up by now, so the silence lasted until the wheel had stopped.
    EXPECT_TRUE(Sees("RewardPanel"));
}

TEST_F(WheelTest, FromTheSpinToTheChestNothingClosesSpinsOrPaysAgain) {
    StartInMenu();
    Rig(0);
    OpenAndSpin();
    RoulettePopUp& popUp = *Scenes::Find<RoulettePopUp>();
    // Tries both ways out, the direct call and the back key, and leaves half a second for a
    // closing to show.
    const auto tryToLeave = [&] {
        popUp.ClosePopUp();
        Back();
        Step(0.5);
        EXPECT_TRUE(popUp.IsOpen());
    };
    tryToLeave();
    Tap("_spinButton");
    tryToLeave();

    // Called only for its wait until the offer is up; the prize itself is checked at the end.
    PrizeUnderPointer();
    Step(0.5);
    Tap("RoulettePopUp/Wheel");
    tryToLeave();
    EXPECT_EQ(popUp._roulette->Rotating(), Roulette::RotationState::Stopped);

    Tap("RoulettePopUp/NormalButton");
    WaitForPopUp("ChestPopUp");
    // Asks for the reward and for a spin once more while the chest is open. Neither may count: the
    // wallet grows by 100 in all.
    popUp.AfterRewardPanel(RouletteLootManager::GetLootTable(1)->Loots[0], true);
    popUp.Spin();
    tryToLeave();
    EXPECT_EQ(popUp._roulette->Rotating(), Roulette::RotationState::Stopped);
    WaitUntilAllHasClosed();
    EXPECT_EQ(Paid(), Prize{.coins = 100});
}

TEST_F(WheelTest, ClosingBeforeASpinTellsTheCallerOnceAndGivesTheBackKeyBack) {
    StartInMenu();
    int closings = 0, callbacks = 0;
    GEvent_PopUpRoulette_Closed::RegisterListener(this, [&] { ++closings; });
    RoulettePopUp::DoOnClose = {this, [&] { ++callbacks; }};
    TapWhenReady("ShowRouletteUI");
    TapWhenReady("RoulettePopUp/closeButton");
    EXPECT_TRUE(GameFlow::i()->NoAndroidBack);
    // Comes while the pop-up is already closing, and must not make it tell its caller a second
    // time.
    PopUp::CloseAllAdvancedPopUps();
    WaitUntilAllHasClosed();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(callbacks, 1);
    // The back key was held off during the closing and has to be free again afterwards.
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    EXPECT_EQ(Paid(), Prize{});
}

}  // namespace
}  // namespace zorvan
