/*
 * Uses hints during a level and checks which cards they show, what they cost and how they mix with
 * matches, misses and a selected card. Most cases begin with a chosen stock from StartWithHints,
 * while the last lets the tutorial give the first hints. The steps are timed against the hint and
 * the cards' own animations, so changing one can move a check to another phase.
 */
#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {
namespace {

class Hints : public PlayerTest {
protected:
    static int Owned() { return CurrencyManager::Balance(CurrencyManager::HINT); }
    /// A board of six pairs.
    void StartWithHints(int hints) {
        // The two lists belong together by position: "Hint" in _keys owns the number in _values.
        StartLevel(6, Json{{"Currency", {{"_keys", {"Hint"}}, {"_values", {hints}}}}}.dump());
    }
};

TEST_F(Hints, OneShowsAllCardsForAWhileAndIsPaidOnce) {
    StartWithHints(2);
    EXPECT_EQ(TextOf("hintBtn"), "2");
    MatchPair();
    Tap("hintBtn");
    // By now the pair has left, which switches the buttons on again in the middle of the hint.
    Step(1.5);
    EXPECT_EQ(Cards().size(), 10u);
    EXPECT_EQ(CountFaceUp(), 10);
    // The first hint is still running, so this tap must cost nothing: 2 falls to 1, not to 0.
    Tap("hintBtn");
    Step(1.2);
    EXPECT_EQ(CountFaceUp(), 0);
    EXPECT_EQ(Owned(), 1);

    Tap("hintBtn");
    EXPECT_EQ(TextOf("hintBtn"), "+");
}

TEST_F(Hints, AnEarlierMissHidesNothingDuringOne) {
    StartWithHints(1);
    MissPair();
    Tap("hintBtn");
    // Long enough for the missed pair's own turn back to fall due while the hint is showing.
    Step(1);
    EXPECT_EQ(CountFaceUp(), 12);
}

TEST_F(Hints, TheCardThatWasSelectedIsForgotten) {
    StartWithHints(1);
    const Items cards = Cards();
    Tap(cards[0]);
    Tap("hintBtn");
    Step(2.6);
    EXPECT_EQ(CountFaceUp(), 0);
    // The first two cards form a pair. Had the earlier selection survived, this tap would complete
    // it and leave 5 pairs; as a first pick it leaves 6.
    Tap(cards[1]);
    EXPECT_EQ(Playing().CardsData.size(), 6u);
    Tap(cards[0]);
    EXPECT_EQ(Playing().CardsData.size(), 5u);
}

TEST_F(Hints, WithNoneLeftAVideoIsOfferedAndTheButtonStaysAlive) {
    StartWithHints(0);
    // The second round shows that the button still works after its dialog has been closed once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapWhenReady("hintBtn");
        WaitForPopUp("VideoRewardedPopUp");
        Step(1);
        EXPECT_EQ(CountFaceUp(), 0);
        Tap("VideoRewardedPopUp/closeBtn");
    }
    EXPECT_EQ(Owned(), 0);
}

TEST_F(Hints, TheTutorialLeavesOnlyTheButtonInAnyWindowAndGivesTheFirstHints) {
    StartLevel(3, R"({"_TutorialsCompleted": []})");
    for (const char* window : {"resize 540 960", "resize 400 1000", "resize 1280 800"}) {
        Do(window);
        Step(1);
        std::vector<std::string> targets;
        for (const auto& item : Look().items) {
            if (item.tap) targets.push_back(item.path);
        }
        // While the tutorial is up, nothing else on the screen may take a tap, whether the window
        // is upright, very narrow or wide.
        EXPECT_THAT(targets, testing::ElementsAre(testing::EndsWith("hintBtn"))) << window;
    }
    Back();
    EXPECT_THAT(Look().popups, testing::IsEmpty());
    EXPECT_EQ(TextOf("hintBtn"), "1");

    Tap("hintBtn");
    Step(1);
    EXPECT_EQ(CountFaceUp(), 8);
    EXPECT_FALSE(Sees("HintTutorial"));
    EXPECT_EQ(TextOf("hintBtn"), "3");
    Step(2);
    WinLevel();
    EXPECT_EQ(ReadSave()["_TutorialsCompleted"], Json::array({"HintTutorial"}));
}

}  // namespace
}  // namespace zorvan
