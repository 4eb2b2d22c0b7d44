/*
 * Opens the lose, quit and hint video pop-ups over the menu and checks that a choice is carried
 * out once, whatever is tapped around it. The pop-ups take their outcomes from static callbacks
 * that write to the diary, so these are set before opening. Several cases act in the gaps of a
 * video: while it loads, after it was cut short, or between its end and its reward.
 */
#include "Game/Results/LosePopUp.h"
#include "Game/Results/QuitPopUp.h"
#include "Game/Results/ResultsTest.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {
namespace {

struct LevelPopUps : ResultsTest {
    void Lose(bool withRetry = true) {
        LosePopUp::ORIGIN = "LosePopUp";
        LosePopUp::OnContinueAction = diary.Writes("continue");
        LosePopUp::OnRetryAction = withRetry ? diary.Writes("retry") : Action();
        Open("LosePopUp");
    }

    static int Hints() { return CurrencyManager::Balance(CurrencyManager::HINT); }
};

TEST_F(LevelPopUps, QuittingAndStayingRunOnce) {
    ToMenu();
    QuitPopUp::OnQuit = diary.Writes("quit");
    QuitPopUp::OnClose = diary.Writes("stay");
    for (const auto& [button, outcome] : {std::pair{"exitBtn", "quit"}, {"closeBtn", "stay"}, {"stayBtn", "stay"}}) {
        Open("QuitPopUp");
        // The pop-up's name in the path picks the button of this pop-up, should another on screen
        // have the same name.
        DoubleTap(std::string("QuitPopUp/") + button);
        EXPECT_EQ(diary.Take(), outcome) << button;
    }

    Open("QuitPopUp");
    Tap("exitBtn");
    Step(0.15);
    // The pop-up is still leaving after the tap, and going back now must not add "stay" to the
    // "quit" already chosen.
    Back();
    Step(1);
    EXPECT_EQ(diary.Take(), "quit");

    Open("QuitPopUp");
    Back();
    Step(1);
    EXPECT_EQ(diary.Take(), "stay");
}

TEST_F(LevelPopUps, ALossWithoutARetryCanOnlyBeAccepted) {
    ToMenu();
    Lose(false);
    EXPECT_FALSE(Sees("retryBtn"));
    // Going back is no answer to a loss. It writes nothing, so the single "continue" below comes
    // from the button.
    Back();
    Step(1);
    DoubleTap("LosePopUp/continueBtn");
    EXPECT_EQ(diary.Take(), "continue");
}

TEST_F(LevelPopUps, ButtonsThatWereSwitchedOffWorkAtTheNextLoss) {
    ToMenu();
    Lose();
    GEvent_ActiveButton{.active = false}.FireEvent();
    DoubleTap("LosePopUp/continueBtn");
    EXPECT_EQ(diary.Take(), "");
    Lose();
    DoubleTap("LosePopUp/continueBtn");
    EXPECT_EQ(diary.Take(), "continue");
}

TEST_F(LevelPopUps, OnlyAWholeVideoBuysARetryAndNothingCanComeBetween) {
    ToMenu();
    Lose();
    Tap("retryBtn");
    // One second is not the whole video, so no reward follows, the loading sign goes and the retry
    // can be tapped again.
    Watch("RewardedAd", 1);
    Step(1.5);
    EXPECT_EQ(diary.Take(), "");
    EXPECT_FALSE(Sees("loadingGO"));

    DoubleTap("retryBtn");
    WatchToTheEnd();
    // This tap falls between the end of the video and its reward. It has to be ignored, or both
    // outcomes would run.
    Tap("LosePopUp/continueBtn");
    Step(1.5);
    EXPECT_EQ(diary.Take(), "watched:LosePopUp retry");
    EXPECT_FALSE(HasPopUp("LosePopUp"));
}

TEST_F(LevelPopUps, AVideoThatWasGivenUpNeitherPlaysNorSharesTheNextReward) {
    // Two seconds of loading leave time to give up the video. The three seconds stepped later
    // outlast that load and prove that it doesn't start after all.
    ToMenu("2");
    Lose();
    Tap("retryBtn");
    Step(0.2);
    EXPECT_TRUE(Sees("loadingGO"));
    Tap("LosePopUp/continueBtn");
    Step(3);
    EXPECT_FALSE(Sees("RewardedAd"));

    Open("VideoRewardedPopUp");
    Tap("acceptBtn");
    WatchToTheEnd();
    Step(1.5);
    // The second video pays its own origin alone: neither "retry" nor "watched:LosePopUp" appears.
    EXPECT_EQ(diary.Take(), "continue watched:Hint");
}

TEST_F(LevelPopUps, AVideoThatCannotBeHadClearsTheIndicator) {
    ToMenu("fail");
    Lose();
    DoubleTap("retryBtn");
    EXPECT_TRUE(StepUntil([this] { return !Sees("loadingGO"); }));
    DoubleTap("LosePopUp/continueBtn");
    EXPECT_EQ(diary.Take(), "continue");
}

TEST_F(LevelPopUps, WithoutANetworkARetrySaysSoAndLeavesTheChoiceOpen) {
    ToMenu("0.25", {"--offline"});
    Lose();
    DoubleTap("retryBtn");
    EXPECT_TRUE(SeesText("No internet"));
    EXPECT_FALSE(Sees("loadingGO"));
    DoubleTap("LosePopUp/continueBtn");
    EXPECT_EQ(diary.Take(), "continue");
}

TEST_F(LevelPopUps, AHintVideoPaysWhatItIsWorthAtItsEndAndThenCloses) {
    ToMenu();
    const int before = Hints();
    GEvent_UpdateHintAmount::RegisterListener(&diary, [this] { diary.Write("hints"); });
    Open("VideoRewardedPopUp");
    Tap("acceptBtn");
    WatchToTheEnd();
    // The amount changes after the video has ended and before it pays, so the 4 shows that it is
    // read at the payment.
    FlowTest::Remote().RC_GamePlaySettings.HINTS_REWARD = 4;
    Back();
    Step(0.4);
    // Going back doesn't close the pop-up while the reward is still to come.
    EXPECT_TRUE(HasPopUp("VideoRewardedPopUp"));
    Step(1);
    EXPECT_EQ(Hints(), before + 4);
    EXPECT_EQ(diary.Take(), "hints watched:Hint");
    EXPECT_FALSE(HasPopUp("VideoRewardedPopUp"));
}

TEST_F(LevelPopUps, AHintVideoPaysOnceAlsoWhenItsPopUpWasClosedWhileItLoaded) {
    ToMenu("3");
    const int before = Hints();
    Open("VideoRewardedPopUp");
    Tap("acceptBtn");
    DoubleTap("VideoRewardedPopUp/closeBtn");
    EXPECT_FALSE(HasPopUp("VideoRewardedPopUp"));
    EXPECT_EQ(Hints(), before);
    // Unlike a retry, a hint video that is still loading plays on after its pop-up was closed.
    WatchToTheEnd();
    Step(2);
    EXPECT_EQ(Hints(), before + 1);
}

}  // namespace
}  // namespace zorvan
