/*
 * Plays levels of several kinds and halts at the screens a player meets there, which Stop checks
 * in each language. A test stores a player, and sometimes a session, then sets out and reaches its
 * level from the menu or by resuming. Balances and remote settings are changed in mid-play to
 * bring up offers and a defeat that would otherwise take long to reach.
 */
#include <nlohmann/json.hpp>

#include "Game/Controllers/GameController.h"
#include "Scenarios/Looks/Tour.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

class LevelTour : public Tour {
protected:
    // The level and the player must be stored before SetOut starts the game. The player has won
    // the levels below `level`, so playing from the menu leads to this one.
    void EnterLevel(int level, std::string_view playerPatch = "{}") {
        PrepareLevel(level);
        StorePlayer(level, playerPatch);
        SetOut();
        PlayFromMenu();
        Step(1.5);
    }

    /// Stops at the scene's tutorial and at its first start label, and waits for play to begin.
    void Introduce(const std::string& scene, const std::string& name) {
        Arrive(scene);
        Step(1.5);
        Stop(name + "-tutorial");
        TapWhenReady("acceptBtn");
        ASSERT_TRUE(StepUntil([this] { return Sees("StartLabel"); }));
        Step(0.3);
        Stop(name + "-start");
        Step(4);
    }

    // The stored session carries the scene's name, so start-up resumes in that scene without a tap
    // in the menu.
    void EnterSpecialLevel(const std::string& scene, const std::string& name) {
        StorePlayer(5, R"({"MovesGameTutorial": true, "TimeGameTutorial": true, "Settings": null})");
        const Json cards = Json::parse(R"([{"ID": 0}, {"ID": 1}, {"ID": 2}])");
        StoreSession(5, Json{{"_Parameters", {{"SceneName", scene}}}, {"CardsData", cards}}.dump());
        SetOut();
        Introduce(scene, name);
    }

    void WinUpToContinue() {
        ClearBoard();
        ASSERT_TRUE(StepUntil([this] { return CanTap("WinPopUp/continueBtn"); }, 30));
        Step(0.4);
    }

    void AwaitPopUp(const std::string& alias, double seconds = 1) {
        WaitForPopUp(alias);
        Step(seconds);
    }
};

TEST_F(LevelTour, FirstHint) {
    // The patch replaces the list of completed tutorials with an empty one, so that the hint's
    // tutorial shows. A null removes the default `Settings`.
    EnterLevel(3, R"({"_TutorialsCompleted": [], "_currentLevel": 3, "_currentExp": 99, "Settings": null})");
    Stop("level-hint-tutorial");
    Press("hintBtn");
    Stop("level-hint");
    Step(2);
    CurrencyManager::i()->SetCurrency(CurrencyManager::HINT, 0);
    Press("hintBtn");
    Stop("offer-hint");
    Press("closeBtn");
    Press("homeBtn");
    Stop("level-quit");
    Press("stayBtn");
    WinUpToContinue();
    Stop("level-win-league");
}

TEST_F(LevelTour, Win) {
    EnterLevel(24, R"({"_currentLevel": 5, "_currentExp": 100, "Settings": null})");
    Step(12);
    MatchPair();
    Step(3);
    MatchPair();
    Tap(CardsFaceDown().at(4));
    Step(0.1);
    Stop("level");
    // The card turned above is no longer face down, so index 4 now means another card.
    Tap(CardsFaceDown().at(4));
    WinUpToContinue();
    Stop("level-win");
    Press("ShareWithSCREENSHOT");
    Stop("share-picture");
}

TEST_F(LevelTour, LargestBoard) {
    EnterLevel(101);
    Stop("level-largest");
}

TEST_F(LevelTour, LimitedMoves) {
    EnterSpecialLevel("MovesGame", "moves");
    Stop("moves");
    while (!GameController::IsResultDecided()) MissPair();
    AwaitPopUp("LosePopUp");
    Stop("moves-lose");
}

TEST_F(LevelTour, LimitedTime) {
    EnterSpecialLevel("TimeGame", "time");
    Step(17);
    Stop("time");
}

TEST_F(LevelTour, ArcadeAndRanking) {
    StorePlayer(1, R"({"Settings": null})");
    SetOutFromMenu();
    TapWhenReady("arcadeButton");
    Introduce("ArcadeGame", "arcade");
    Step(4);
    MatchPair();
    Step(2);
    MatchPair();
    Tap(CardsFaceDown().at(4));
    Step(0.1);
    Stop("arcade");
    Tap(CardsFaceDown().at(4));
    ClearBoard();
    AwaitPopUp("ArcadeWinPopUp");
    Stop("arcade-win");
    // With no time at the start the next run is soon lost, and with no arcade coins its restart
    // button brings up an offer.
    Remote().RC_ArcadeSettings.INITIAL_TIME = 0;
    CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_COINS, 0);
    Press("continueBtn");
    AwaitPopUp("ArcadeLosePopUp");
    Stop("arcade-lose");

    Press("restartBtn", 1.2);
    Stop("offer-life");
    Press("closeBtn", 1.2);
    // Once the day's ads are used up, the same button leads to the limit instead of the offer.
    Player().WatchAdCount = Remote().RC_ArcadeSettings.MAX_WATCH_AD_PER_DAY;
    Press("restartBtn", 1.2);
    Stop("offer-life-limit");
    Press("closeBtn", 1.2);

    Json board;
    // The score drops by 55 before each use, from 645 for the first name to 205 for the ninth.
    for (int score = 700;
         const char* name : {"Mika", "Sofía", "Jonas", "Amira", "Léa", "Kenji", "Priya", "Tom", "Olga"}) {
        board.push_back({{"uid", name}, {"username", name}, {"score", score -= 55}, {"photoURL", ""}});
    }
    Store("Leaderboard", board);
    Press("endGameBtn");
    AwaitPopUp("LoginPopUp");
    Stop("ranking-login");
    Press("signInBtn");
    Tap("photoField");
    Type("photo");
    Stop("ranking-account");
    Press("SignInDialog/closeButton");
    SignInAs("Ada");
    AwaitPopUp("LeaderboardPopUp");
    Press("globalBtn");
    Stop("ranking");
    Press("closeButton");

    Arrive("Menu");
    Step(1.2);
    Stop("menu-no-lives");
}

}  // namespace
}  // namespace zorvan
