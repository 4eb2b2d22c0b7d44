/*
 * Plays the two special kinds of level, one limited by moves and one by time, through wins,
 * losses, retries and early exits. Prepare stores four won levels and a session for level 5, then
 * stops on the splash, where remote settings can still be changed before the board is dealt; Begin
 * goes on to the level. Lose uses up the budget, and Retry needs the pop-up that Lose waits for.
 * BothSpecialLevels runs its tests once for each scene, and the later tests concern one kind
 * alone.
 */
#include <nlohmann/json.hpp>

#include "Game/Controllers/GameController.h"
#include "Game/Hud/StartGameUI.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

/// Level 5 with three pairs: nine moves or 24 seconds.
class SpecialLevels : public PlayerTest {
public:
    /// For a player who knows both kinds, unless `profile` says otherwise. Stops on the splash.
    void Prepare(const std::string& scene, std::string_view profile = "{}") {
        // A tutorial flag is true while the explanation is still due. The patch replaces only the
        // members it names: {"_currentExp": 7} leaves both flags false.
        Json player{{"MovesGameTutorial", false}, {"TimeGameTutorial", false}, {"_currentExp", 50}};
        player.merge_patch(Json::parse(profile));
        StoreProfile({1, 2, 3, 4}, player.dump());
        // Three card entries make three pairs, so six cards on the board.
        const Json session{{"_Parameters", {{"SceneName", scene}}},
                           {"LastLevelOnTile", true},
                           {"CardsData", Json::parse(R"([{"ID": 0}, {"ID": 1}, {"ID": 2}])")}};
        StoreSession(5, session.dump());
        StartToProfile();
    }
    void Begin(const std::string& scene, std::string_view profile = "{}") {
        Prepare(scene, profile);
        Arrive(scene);
    }

    std::string Budget() { return TextOf("Budget/Value"); }
    bool IsDecided() { return GameController::IsResultDecided(); }

    // With moves, misses are played until the result is decided. With time there is nothing to do
    // but wait, and 30 seconds outlast the 24 of the budget.
    void Lose() {
        while (Scene() == "MovesGame" && !IsDecided()) MissPair();
        ASSERT_TRUE(StepUntil([&] { return HasPopUp("LosePopUp"); }, 30));
        Step(1);
    }
    void Retry() {
        TapWhenReady("LosePopUp/retryBtn");
        WatchVideo();
        ASSERT_TRUE(StepUntil([&] { return !HasPopUp("LosePopUp"); }));
    }
    // Read from the save file and not from memory, so it shows what has really been written.
    Json StoredLevel() { return ReadSave()["_LevelHistory"].back(); }
};

class BothSpecialLevels : public SpecialLevels, public testing::WithParamInterface<std::string> {
public:
    bool CountsMoves() const { return GetParam() == "MovesGame"; }
};

TEST_P(BothSpecialLevels, IsExplainedOnceAndWon) {
    Begin(GetParam(), R"({"MovesGameTutorial": true, "TimeGameTutorial": true})");
    // Time spent on the explanation must neither run the clock down nor start the labels.
    Step(5);
    EXPECT_EQ(Budget(), CountsMoves() ? "9" : "00:24");
    EXPECT_FALSE(SeesText("Ready?"));
    TapWhenReady("acceptBtn");
    EXPECT_TRUE(StepUntil([&] { return SeesText("Ready?"); }));
    Step(3);

    ClearBoard();
    TapWhenReady("WinPopUp/continueBtn");
    Arrive("LevelsMenu");
    const Json saved = ReadSave();
    EXPECT_EQ(saved["_LevelHistory"].back()["Beated"], 1);
    // Only the flag of the kind just played is cleared, the other explanation stays due.
    EXPECT_EQ(saved["MovesGameTutorial"], !CountsMoves());
    EXPECT_EQ(saved["TimeGameTutorial"], CountsMoves());
    ASSERT_EQ(Player().Stadistics.stadistics.size(), 1u);
    EXPECT_THAT(Player().Stadistics.stadistics[0].time, testing::AllOf(testing::Gt(3), testing::Lt(20)));
}

TEST_P(BothSpecialLevels, GivingUpCostsExperienceAndBeatsTheLevel) {
    Begin(GetParam());
    Lose();
    EXPECT_EQ(Budget(), CountsMoves() ? "0" : "00:00");
    EXPECT_EQ(StoredLevel()["Beated"], 0);
    EXPECT_THAT(Json(ServiceCalls("analytics", "LogEvent")).dump(),
                testing::HasSubstr(CountsMoves() ? "MovesMode" : "TimeMode"));
    const Moment lostAt = Player().LevelHistory.back().LevelFinished;

    // The clock is moved between the loss and the choice to go on, to show that going on stamps
    // the entry with a new time.
    JumpClock(600);
    TapWhenReady("LosePopUp/continueBtn");
    Arrive("LevelsMenu");
    EXPECT_EQ(StoredLevel()["Beated"], 1);
    // The loss costs 20 of the 50 points.
    EXPECT_EQ(ReadSave()["_currentExp"], 30);
    EXPECT_GT(Player().LevelHistory.back().LevelFinished, lostAt + Duration::FromSeconds(600));
    EXPECT_EQ(Player().PeekNextLevel(false), 6);
}

TEST_P(BothSpecialLevels, ARetryUndoesTheLossAndKeepsTheBoard) {
    // Less than a loss costs.
    Begin(GetParam(), R"({"_currentExp": 7})");
    MatchPair();
    // Two rounds, because a retry must restore the same state each time and not add up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Lose();
        EXPECT_EQ(Player().CurrentExp(), 0);
        Retry();
        // Exactly the 7 points that were taken come back, not the full price of a loss.
        EXPECT_EQ(Player().CurrentExp(), 7);
        EXPECT_THAT(HistoryIds(), testing::ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(Playing().Score, 10);
        // One of three pairs is already matched, so the new budget is for two: six moves or 16
        // seconds, of which one may have passed.
        EXPECT_THAT(Budget(), testing::AnyOfArray(CountsMoves() ? Arguments{"6"} : Arguments{"00:16", "00:15"}));
        EXPECT_EQ(Cards().size(), 4u);
    }

    ClearBoard();
    WaitForPopUp("WinPopUp");
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(StoredLevel()["Beated"], 1);
    EXPECT_EQ(Player().CurrentExp(), 7 + CurrencyManager::Balance(CurrencyManager::LEVEL_EXP));
}

TEST_P(BothSpecialLevels, AHugeBudgetStaysHuge) {
    Prepare(GetParam());
    // Set between the splash and the board, as the budget is worked out from it. Three pairs times
    // this exceed an int, so the moves stop at 2147483647, less one for the miss, and the clock
    // shows at most 59:59.
    Remote().RC_GamePlaySettings.MOVES_MULTIPLIER = Remote().RC_GamePlaySettings.TIME_MULTIPLIER = 2'000'000'000;
    Arrive(GetParam());
    Step(4);
    MissPair();
    EXPECT_EQ(Budget(), CountsMoves() ? "2147483646" : "59:59");
    EXPECT_FALSE(IsDecided());
}

INSTANTIATE_TEST_SUITE_P(, BothSpecialLevels, testing::Values("MovesGame", "TimeGame"),
                         [](const auto& scene) { return scene.param; });

TEST_F(SpecialLevels, TheLastMoveCanStillWin) {
    Begin("MovesGame");
    // Six misses leave three of nine moves, just enough for the three pairs. The last match brings
    // the budget to zero and must still count as a win.
    for (int miss = 0; miss < 6; ++miss) MissPair();
    EXPECT_EQ(Budget(), "3");
    ClearBoard();
    Step(3);
    EXPECT_EQ(Budget(), "0");
    EXPECT_THAT(Look().popups, testing::ElementsAre("WinPopUp"));
}

TEST_F(SpecialLevels, NothingAnswersBetweenTheLastMoveAndTheLoss) {
    // Two hints in hand, so that a hint button that still answered would show in the balance.
    Begin("MovesGame", R"({"Currency": {"_keys": ["Hint"], "_values": [2]}})");
    while (!IsDecided()) MissPair();
    // The result is decided but its pop-up is not there yet, and it is in this gap that the taps
    // below have to fall.
    ASSERT_FALSE(HasPopUp("LosePopUp"));
    for (const char* button : {"homeBtn", "settingsBtn", "hintBtn"}) Tap(ItemsIn(button).front());
    Back();
    Tap(Cards().front());
    Step(3);
    EXPECT_THAT(Look().popups, testing::ElementsAre("LosePopUp"));
    EXPECT_EQ(CountFaceUp(), 0);
    EXPECT_EQ(CurrencyManager::Balance(CurrencyManager::HINT), 2);
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SpecialLevels, GoingOnAfterALossKeepsTheNextLevelOnItsTile) {
    SetRules(R"({"LoseGameBehaviour": "GoToNextLevel"})");
    Begin("MovesGame");
    Lose();
    Tap("LosePopUp/continueBtn");
    Arrive("Game");
    EXPECT_EQ(Playing().Parameters.ID, 6);
    // The first tile ends with level 5, so level 6 is the first of tile 2.
    EXPECT_EQ(Playing().Tile(), 2);
    EXPECT_EQ(Playing().Level(), 1);
}

TEST_F(SpecialLevels, TheClockWaitsForTheLabelsAndPopUpsAndWarnsAtTheEnd) {
    Begin("TimeGame");
    ASSERT_TRUE(StepUntil([&] { return SeesText("Go!"); }));
    EXPECT_EQ(Budget(), "00:24");
    // Fewer seconds are gone than were waited, since the clock starts only when the label has
    // left.
    Step(3.5);
    EXPECT_EQ(Budget(), "00:21");
    EXPECT_FALSE(Sees("StartRibbon"));

    for (const auto& [button, popUp] : {std::pair{"settingsBtn", "SettingsPopUp"}, {"homeBtn", "QuitPopUp"}}) {
        Tap(button);
        WaitForPopUp(popUp);
        Step(5);
        EXPECT_EQ(Budget(), "00:21") << popUp;
        Back();
        ASSERT_TRUE(StepUntil([&] { return Look().popups.empty(); }));
    }

    // Of the 21 seconds left, 15 pass without the warning and the next one brings it.
    Step(15);
    EXPECT_FALSE(Sees("NoTimePanel"));
    Step(1);
    EXPECT_TRUE(Sees("NoTimePanel"));
    // Leaves a single card up when the time ends, which the retry has to turn down again.
    Tap(Cards().front());
    Lose();
    Retry();
    EXPECT_FALSE(Sees("NoTimePanel"));
    EXPECT_EQ(CountFaceUp(), 0);
    ClearBoard();
    WaitForPopUp("WinPopUp");
}

TEST_F(SpecialLevels, AWinDuringTheLabelsStartsNoClock) {
    Begin("TimeGame");
    // So late that the labels end before the win pop-up pauses them.
    ASSERT_TRUE(StepUntil([&] { return SeesText("Go!") && !SeesText("Ready?"); }));
    ClearBoard();
    ASSERT_TRUE(Sees("StartRibbon"));
    Step(6);
    // The labels have ended long since, but the win came first, so not one second may be gone.
    EXPECT_EQ(Budget(), "00:24");
    EXPECT_THAT(Look().popups, testing::ElementsAre("WinPopUp"));
}

TEST_F(SpecialLevels, LeavingDuringTheLabelsLeavesNoListener) {
    Begin("TimeGame");
    // The event is static and outlives the scene, so a listener left behind would be called for a
    // level that is gone. There must be one now, or the last check would prove nothing.
    ASSERT_TRUE(StartGameUI::OnAnimationEnd.HasListeners());
    Tap("homeBtn");
    TapWhenReady("QuitPopUp/exitBtn");
    TapWhenReady("InterstitialAd/closeButton");
    Arrive("Menu");
    EXPECT_FALSE(StartGameUI::OnAnimationEnd.HasListeners());
}

}  // namespace
}  // namespace zorvan
