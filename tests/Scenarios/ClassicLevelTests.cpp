/*
 * Plays levels as a player would, by taps, steps of game time and clock jumps, then compares the
 * screen, the running level and the save with what should have happened. Most cases open a level
 * with StartLevel; those that must change something first, such as a tuned value or the scene's
 * builder, go from PrepareLevel to the menu and on from there. Expected numbers build on all that
 * was played before them, so an added match or miss shifts the later checks.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Changes.h"
#include "Engine/UI/Text.h"
#include "Game/Cards/Card.h"
#include "Game/Controllers/GameController.h"
#include "Game/Results/StaticsController.h"
#include "Screens/Level/LevelScene.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Rate/RateManager.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

class ClassicLevel : public PlayerTest {
protected:
    // Both cards of a pair share an id, so the set has one entry per pair: the 12 cards of level 6
    // give 0 to 5.
    std::set<int> IdsOnBoard() {
        std::set<int> ids;
        for (const auto& item : Cards()) ids.insert(item.card->id);
        return ids;
    }
};

TEST_F(ClassicLevel, IsPlayedFromTheDealToTheNextLevelAndSaved) {
    StartLevel(6);
    ASSERT_EQ(Cards().size(), 12u);
    EXPECT_EQ(CountFaceUp(), 0);

    for (const char* points : {"+ 10", "+ 20", "+ 30"}) {
        MatchPair();
        Step(0.7);
        EXPECT_EQ(TextOf("labelText"), points);
    }
    EXPECT_EQ(TextOf("Combo"), "×3");
    // The miss is the fourth move. After 0.3 s its two cards are still up, so 4 of the 6 left are
    // face down; a second later all 6 are. It ends the combo but takes nothing from the 60 points.
    MissPair();
    Step(0.3);
    EXPECT_EQ(CardsFaceDown().size(), 4u);
    Step(1);
    EXPECT_EQ(Cards().size(), 6u);
    EXPECT_EQ(CountFaceUp(), 0);
    EXPECT_FALSE(Sees("Combo"));
    EXPECT_EQ(TextOf("Score"), "60");
    EXPECT_EQ(TextOf("movesText"), "4");
    JumpClock(60);
    Step(0.1);
    EXPECT_THAT(TextOf("timeText"), testing::StartsWith("01:0"));

    WinLevel();
    const Json profile = ReadSave();
    EXPECT_EQ(profile["_LevelHistory"].back()["Parameters"]["ID"], 6);
    EXPECT_EQ(profile["_LevelHistory"].back()["Beated"], 1);
    // Two streaks of 10 + 20 + 30, of which 100 bought the second rank.
    EXPECT_EQ(profile["_currentLevel"], 2);
    EXPECT_EQ(profile["_currentExp"], 20);
    ASSERT_EQ(profile["Stadistics"]["stadistics"].size(), 1u);
    // Three matches, the miss and the three pairs that were left for WinLevel make 7 moves.
    EXPECT_EQ(profile["Stadistics"]["stadistics"][0]["moves"], 7);
    EXPECT_NEAR(profile["Stadistics"]["stadistics"][0]["time"].get<double>(), 65, 3);
    EXPECT_FALSE(HasSave("SessionFile.dat"));

    WaitForBoard();
    EXPECT_EQ(Playing().Parameters.ID, 7);
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(ClassicLevel, EasyLevelsAreLaidOutPlainlyAndCountAsEasy) {
    PrepareLevel(1);
    StartToMenu();
    TapWhenReady("showNormalModesButton");
    TapWhenReady("playEasyModeButton");
    for (const std::size_t rows : {2, 3}) {
        WaitForBoard();
        std::set<float> tops, lefts;
        for (const auto& card : Cards()) {
            // Rounding makes the cards of one row or column count once even if their positions
            // differ by a tiny fraction.
            tops.insert(std::round(card.rect.min.y));
            lefts.insert(std::round(card.rect.min.x));
        }
        EXPECT_EQ(tops.size(), rows);
        EXPECT_EQ(lefts.size(), 2u);
        WinLevel();
    }
    const Json history = ReadSave()["_LevelHistory"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1]["Parameters"]["GameMode"], static_cast<int>(GameMode::NORMAL_EASY));
}

TEST_F(ClassicLevel, AQuitKeepsTheRemainingPairsAndAKillTheWholeLevel) {
    PrepareLevel(6);
    StartProcess();
    PlayFromMenu();
    MatchPair();
    // The kill loses the match, so pair 0 is back on the next board. The quit further down keeps
    // it, and pair 0 stays away.
    Kill();

    StartProcess();
    WaitForBoard();
    EXPECT_EQ(IdsOnBoard(), (std::set{0, 1, 2, 3, 4, 5}));
    MatchPair();
    Quit();

    StartProcess();
    WaitForBoard();
    EXPECT_EQ(IdsOnBoard(), (std::set{1, 2, 3, 4, 5}));
    std::set<std::string> pictures;
    for (int pair = 0; pair < 5; ++pair) {
        MatchPair();
        Step(0.3);
        // A card without a sprite adds an empty string, so a picture lost on the way through the
        // save is noticed below. Two pairs with the same picture would bring the count under 5.
        for (const auto& picture : ItemsIn("showIcon")) pictures.insert(picture.sprite.value_or(""));
    }
    EXPECT_EQ(pictures.size(), 5u);
    EXPECT_FALSE(pictures.contains(""));
    WaitForPopUp("WinPopUp");
}

TEST_F(ClassicLevel, LeavingAsksFirstAndPausesMeanwhile) {
    StartLevel(2);
    Back();
    WaitForPopUp("QuitPopUp");
    EXPECT_TRUE(GameController::i()->GamePaused());
    TapWhenReady("QuitPopUp/stayBtn");
    Step(1);
    EXPECT_TRUE(AdManager::Banner_Shown());
    MatchPair();
    EXPECT_EQ(Playing().CardsData.size(), 2u);

    Tap("homeBtn");
    TapWhenReady("QuitPopUp/exitBtn");
    ASSERT_TRUE(StepUntil([this] { return CloseAd(); }));
    Arrive("Menu");
    EXPECT_FALSE(HasSave("SessionFile.dat"));
    EXPECT_EQ(Player().PeekNextLevel(false), 2);

    // The pause must not outlast the level.
    bool rang = false;
    // If timers were still paused, this one could not ring within the 0.2 s that follow.
    TimeSystem::i()->StartTimerWithID(0.1f, {}, {Nobody, [&rang] { rang = true; }});
    Step(0.2);
    EXPECT_TRUE(rang);
}

TEST_F(ClassicLevel, NothingAnswersOnceTheLevelIsWon) {
    StartLevel(1);
    // One hint has to be in stock: with none, a button that still answered would have nothing to
    // spend and the balance would prove nothing.
    CurrencyManager::i()->SetCurrency(CurrencyManager::HINT, 1);
    ClearBoard();
    for (const char* button : {"homeBtn", "settingsBtn", "hintBtn"}) Tap(button);
    Back();
    Step(0.5);
    EXPECT_THAT(Look().popups, testing::IsEmpty());
    EXPECT_EQ(CurrencyManager::Balance(CurrencyManager::HINT), 1);
    Step(1);
    EXPECT_THAT(Look().popups, testing::ElementsAre("WinPopUp"));
}

TEST_F(ClassicLevel, WhatALevelPutOffDoesNotReachTheNextScene) {
    StartLevel(1);
    ClearBoard();
    Flow().ChangeScene("Menu", LoadingMode::Sync);
    // Two seconds are longer than the win dialog takes to appear after the last match, so one
    // still pending from the level would show.
    Step(2);
    EXPECT_THAT(Look().popups, testing::IsEmpty());
    // The events are static and outlive the scene, so a listener left behind could be called for
    // an object that is gone.
    EXPECT_FALSE(GameController::OnTimerUpdate.HasListeners());
    EXPECT_FALSE(GameController::OnHintUsed.HasListeners());
}

TEST_F(ClassicLevel, ACardNeverMatchesItself) {
    StartLevel(1);
    Card* card = Scenes::Find<Card>();
    // Firing the event goes past the tap handling, so the rule is tested where the event is
    // received.
    for (int tap = 0; tap < 2; ++tap) GEvent_OnCardClicked{.card = card}.FireEvent();
    EXPECT_EQ(Playing().CardsData.size(), 2u);
    EXPECT_EQ(TextOf("movesText"), "0");
}

TEST_F(ClassicLevel, APairThatIsLeavingTakesNoTapsFromTheCardsBelow) {
    StartLevel(21, R"({"Settings": {"NoAdsConfig": false}})");
    for (int pair = 0; pair < 9; ++pair) {
        MatchPair();
        Step(0.65);
        for (const auto& card : CardsFaceDown()) EXPECT_TRUE(card.tap);
    }
}

TEST_F(ClassicLevel, CanBePlayedInASceneWithNothingButTheBoard) {
    Tune("GAME_PLAY", R"({"HINT_TUTORIAL_LEVEL": 1})");
    PrepareLevel(1, R"({"_TutorialsCompleted": []})");
    StartToMenu();
    // The builder is replaced before PlayFromMenu opens the level. The hint tutorial is tuned to
    // this level and not yet completed, but the scene has no hint button for it.
    Scenes::Register("Game", [](SceneObject& scene) {
        LevelScene level(scene);
        level.AddController<GameController>();
        level.AddBoard();
    });
    RateManager::i()->Destroy();
    PlayFromMenu();
    EXPECT_TRUE(StepUntil(AdManager::Banner_Shown));
    WinLevel();
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1));
}

TEST_F(ClassicLevel, PlayGoesOnWithoutAnyTextOrCounter) {
    PrepareLevel(3);
    StartToMenu();
    Scenes::Register("Game", [](SceneObject& scene) {
        BuildGame(scene);
        for (Text* text : scene.GetAllBelow<Text>(true)) text->Destroy();
        for (CurrencyUI* counter : scene.GetAllBelow<CurrencyUI>(true)) counter->Destroy();
    });
    for (Text* text : PopUp::i()->Object().GetAllBelow<Text>(true)) text->Destroy();
    PopUp::ShowAdvancedPopUp(StaticsController::Alias);
    TapWhenReady("StatisticsPopUp/closeBtn");
    PlayFromMenu();
    MissPair();
    TapWhenReady("hintBtn");
    TapWhenReady("VideoRewardedPopUp/closeBtn");
    WinLevel();
    EXPECT_THAT(HistoryIds(), testing::ElementsAre(1, 2, 3));
}

TEST_F(ClassicLevel, TheDealAndTheClockWaitForAnInterstitial) {
    Tune("ADS", R"({"INTERSTITIAL_EVERY_X": 1, "THRLVL_STATIC_INTERSTITIAL": 1})");
    PrepareLevel(3);
    StartToMenu();
    TapWhenReady("playButton");
    ASSERT_TRUE(StepUntil([this] { return Sees("InterstitialAd"); }));
    Step(5);
    EXPECT_THAT(Cards(), testing::IsEmpty());
    WaitForBoard();
    EXPECT_EQ(Cards().size(), 8u);
    // The 5 s spent behind the ad must not have counted.
    EXPECT_EQ(TextOf("timeText"), "00:00");
}

TEST_F(ClassicLevel, ABoardThatNobodyTouchesIsDrawnOnlyForTheClock) {
    StartLevel(6);
    MatchPair();
    MatchPair();
    Step(3);
    int drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Cleared before each frame, so that a set flag belongs to that frame alone. Adding the
        // bool counts the frames drawn.
        Changes::needsDrawing = false;
        GetDriver().Frames(1);
        drawn += Changes::needsDrawing;
    }
    // At 60 frames a second, 120 frames are two seconds, in which the clock's text changes twice.
    EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace zorvan
