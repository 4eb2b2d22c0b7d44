/*
 * Drives the arcade's win and lose pop-ups and its menu button through taps, videos and clock
 * jumps, and reads the outcome from the diary, the lives and the texts on screen. A case first
 * sets lives, score and the pop-up's static callbacks, and then opens it. Lives and the time of
 * the next one live in the player's profile, which the pop-ups and the button share.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Text.h"
#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Arcade/ArcadeLives.h"
#include "Game/Arcade/ArcadeLosePopUp.h"
#include "Game/Arcade/ArcadeWinPopUp.h"
#include "Game/Results/ResultsTest.h"

namespace zorvan {
namespace {

struct ArcadePopUps : ResultsTest {
    void SetUp() override { ToMenu(); }

    void LoseRun(int lives, bool mayContinue = true) {
        SetLives(lives);
        CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_SCORE, 340);
        ArcadeLosePopUp::ORIGIN = "ArcadeLosePopUp";
        ArcadeLosePopUp::OnContinueAction = diary.Writes("end");
        // An empty action stands for a run that can't be continued, and the pop-up then hides its
        // continue button.
        ArcadeLosePopUp::OnRetryAction = mayContinue ? diary.Writes("retry") : Action();
        Open("ArcadeLosePopUp");
    }

    /// The next is due in ten minutes.
    static void SetLives(int lives) {
        CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_COINS, lives);
        FlowTest::Player().NextArcadeCoin() = TimeState() + Duration::FromMinutes(10);
    }

    static double MinutesToNextLife() {
        return (FlowTest::Player().NextArcadeCoin().GMTTime - Moment::UtcNow()).TotalMinutes();
    }
};

TEST_F(ArcadePopUps, AWonLevelIsNamedAndAdvancesOnce) {
    FlowTest::Playing().Parameters.ID = 7;
    ArcadeWinPopUp::DoOnClose = diary.Writes("next");
    Open("ArcadeWinPopUp");
    EXPECT_EQ(TextOf("levelCompleted"), "Level 7 complete!");
    DoubleTap("continueBtn");
    EXPECT_EQ(diary.Take(), "next");
}

TEST_F(ArcadePopUps, ALostRunContinuesForAVideoOrEnds) {
    LoseRun(3);
    Tap("continueBtn");
    WatchToTheEnd();
    // The video has closed but its reward is still on its way. A restart tapped in this gap has to
    // be ignored, or it would spend a life of a run that is about to go on.
    Tap("restartBtn");
    Step(1.5);
    EXPECT_EQ(diary.Take(), "watched:ArcadeLosePopUp retry");
    EXPECT_EQ(ArcadeLives::Count(), 3);

    LoseRun(3, false);
    EXPECT_FALSE(Sees("continueBtn"));
    DoubleTap("endGameBtn");
    EXPECT_EQ(diary.Take(), "end");
}

TEST_F(ArcadePopUps, ARestartSpendsOneLifeAndOnlyTheFirstSetsTheClock) {
    // Five lives are the full set. Spending one of them starts a clock of 30 minutes, while going
    // from 2 to 1 leaves the running 10 minutes alone. The infinite mode restarts even at 0 and
    // spends nothing.
    const struct {
        int lives;
        bool infinite;
        int livesAfter;
        double minutes;
    } cases[] = {{5, false, 4, 30}, {2, false, 1, 10}, {0, true, 0, 10}};
    for (const auto& [lives, infinite, livesAfter, minutes] : cases) {
        FlowTest::Remote().RC_ArcadeSettings.INFINITE_MODE = infinite;
        LoseRun(lives);
        EXPECT_EQ(Sees("restartBtn/totalCoinsText"), !infinite);
        DoubleTap("restartBtn");
        EXPECT_EQ(ArcadeLives::Count(), livesAfter);
        EXPECT_NEAR(MinutesToNextLife(), minutes, 0.1);
        EXPECT_EQ(CurrencyManager::Balance(CurrencyManager::ARCADE_SCORE), 0) << "a new run has begun";
        Step(1.5);
    }
    // A restart runs neither the retry nor the end callback.
    EXPECT_EQ(diary.Take(), "");
}

TEST_F(ArcadePopUps, WithNoLifeARestartOffersOneForAVideoAndComesBack) {
    // With the count at 2, one more video can be had and then none.
    FlowTest::Player().WatchAdCount = 2;
    LoseRun(0);
    EXPECT_EQ(TextOf("restartBtn/totalCoinsText"), "+");
    Tap("restartBtn");
    TapWhenReady("watchAdBtn");
    WatchToTheEnd();
    Back();
    WaitForPopUp("ArcadeLosePopUp");
    Step(1);
    EXPECT_EQ(diary.Take(), "watched:BuyMore_clic_rewarded");
    // The video has paid one life, and the score of 340 shows that the lost run has not been
    // restarted by it.
    EXPECT_EQ(TextOf("restartBtn/totalCoinsText") + " " + TextOf("scoreText"), "1 340");

    // That was the last video of the day.
    SetLives(0);
    Tap("restartBtn");
    WaitForPopUp("ArcadeNoCoinsPopUp");
    Step(0.5);
    EXPECT_FALSE(Sees("watchAdBtn"));
    Back();
    TapWhenReady("endGameBtn");
    Step(1);
    EXPECT_EQ(diary.Take(), "end");
}

TEST_F(ArcadePopUps, TheButtonCountsDownToEachLifeUntilAllAreBack) {
    EXPECT_EQ(TextOf("arcadeButton/totalCoinsText"), "5");
    EXPECT_FALSE(Sees("timerGO"));

    LoseRun(3);
    // Opening the pop-up took half a second of the ten minutes.
    EXPECT_EQ(TextOf("restartBtn/timerText"), "00:09:59");
    JumpClock(10 * 60);
    Step(0.1);
    EXPECT_EQ(TextOf("restartBtn/totalCoinsText"), "4");
    // The last digit is left open, since a few seconds may have passed since the new half hour
    // began.
    EXPECT_THAT(TextOf("restartBtn/timerText"), testing::StartsWith("00:29:5"));
    JumpClock(30 * 60);
    Step(0.1);
    EXPECT_EQ(TextOf("restartBtn/totalCoinsText"), "5");
    EXPECT_FALSE(Sees("timerGO"));
}

TEST_F(ArcadePopUps, ALifeThatIsOverdueShowsNoNegativeTime) {
    SetLives(3);
    JumpClock(11 * 60);
    ArcadeButtonUI& button = *Scenes::Find<ArcadeButtonUI>();
    // The life was due one minute ago. The timer is set up by hand before a frame can pass, so the
    // text is read while the time left is still negative.
    button.InitializeArcadeCoinsTimer();
    EXPECT_EQ(button.timerText->GetText(), "00:00:00");
}

}  // namespace
}  // namespace zorvan
