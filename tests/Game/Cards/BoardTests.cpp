/*
 * Checks how cards are dealt, laid out and turned. Each test first starts level 1. The layout
 * tests then swap entries in the table of the shared Memory settings, deal the scene again and
 * measure the cards against the home and hint buttons. The others act on the running level with
 * taps, pauses and hints and count the cards that lie face up or the sounds played.
 */
#include "Game/Cards/Card.h"
#include "Game/Controllers/GameController.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"

namespace zorvan {
namespace {

class Board : public PlayerTest {
protected:
    static auto& Layouts() { return Memory::i()->settings->levelsPerSize; }

    /// Loads the scene anew with so many pairs.
    void Deal(int pairs) {
        // The count goes in before CreateSession and the session exists before the scene loads, so
        // the new board is dealt for this number of pairs.
        Playing().Parameters.NumPairs = pairs;
        Playing().CreateSession();
        Flow().ChangeScene("Game", LoadingMode::Sync);
        GetDriver().Frames(3);
    }

    void ExpectCentredBetweenTheBars(int pairs) {
        const Items cards = Cards();
        // Being fatal, this check also protects cards[0] below from an empty list.
        ASSERT_EQ(std::ssize(cards), 2 * pairs);
        Box all = cards[0].rect;
        for (const auto& card : cards) {
            EXPECT_TRUE(card.tap);
            all = {{std::min(all.min.x, card.rect.min.x), std::min(all.min.y, card.rect.min.y)},
                   {std::max(all.max.x, card.rect.max.x), std::max(all.max.y, card.rect.max.y)}};
        }
        const float top = ItemsIn("homeBtn").front().rect.max.y, bottom = ItemsIn("hintBtn").front().rect.min.y;
        EXPECT_GT(all.min.x, 0);
        EXPECT_GT(all.min.y, top);
        EXPECT_LT(all.max.y, bottom);
        EXPECT_NEAR(all.Center().x, 270, 1);
        EXPECT_NEAR(all.Center().y, (top + bottom) / 2, 10);
    }
};

TEST_F(Board, EveryShippedLayoutLiesCentredBetweenTheBars) {
    StartLevel(1);
    for (const LevelDesign& layout : Memory::i()->settings->LevelsEditor) {
        SCOPED_TRACE(layout.size);
        // Leaves this layout as the only entry for its size, so no other can be dealt in its
        // place.
        Layouts()[layout.size] = {layout};
        Deal(layout.size);
        ExpectCentredBetweenTheBars(layout.size);
    }
}

TEST_F(Board, WithoutALayoutThatFitsItMakesItsOwn) {
    StartLevel(1);
    // These are copies, because clear() destroys the entries that front() refers to.
    const LevelDesign tooSmall = Layouts()[1].front(), tooLarge = Layouts()[6].front();
    Layouts().clear();
    Layouts()[5] = {tooSmall};
    for (const int pairs : {1, 4, 5, 10, 11, 24}) {
        SCOPED_TRACE(pairs);
        Deal(pairs);
        ExpectCentredBetweenTheBars(pairs);
    }
    // A layout for six pairs stands under size 2, yet only 2 * 2 = 4 cards may be dealt.
    Layouts()[2] = {tooLarge};
    Deal(2);
    EXPECT_EQ(Scenes::FindAll<Card>().size(), 4u);
}

TEST_F(Board, AMatchedCardStaysUpThroughHintsAndTurnBacks) {
    StartLevel(1);
    Card& card = *Scenes::Find<Card>();
    card.MarkMatched();
    card.ResetCard();
    GameController::OnHintUsed.Raise(false);
    Step(1);
    EXPECT_EQ(CountFaceUp(), 1);
}

TEST_F(Board, AMissAndAPairEachSoundOnce) {
    StartLevel(1);
    MissPair();
    Step(0.55);
    EXPECT_EQ(TakeSounds("wrong_cards"), 1);
    MatchPair();
    Step(0.45);
    EXPECT_EQ(TakeSounds("correct_cards"), 1);
}

TEST_F(Board, ACardIgnoresTapsInAPause) {
    StartLevel(1);
    for (const bool paused : {true, false}) {
        GameController::i()->SetGamePaused(paused);
        Tap(Cards()[0]);
        EXPECT_EQ(CountFaceUp(), paused ? 0 : 1);
    }
}

TEST_F(Board, ACardThatIsLockedUnderTheFingerComesBackUp) {
    StartLevel(1);
    Step(1);
    const auto width = [this] { return ItemsIn("Card/Body").front().rect.Width(); };
    const float atRest = width();
    GetDriver().Press(ItemsIn("Card/Body").front().rect.Center());
    Step(0.2);
    // Unless the press has visibly shrunk the card, the final width check would prove nothing.
    ASSERT_LT(width(), atRest - 1);
    GameController::i()->SetGamePaused(true);
    GetDriver().Release();
    Step(0.2);
    EXPECT_NEAR(width(), atRest, 0.1);
    EXPECT_EQ(CountFaceUp(), 0);
}

}  // namespace
}  // namespace zorvan
