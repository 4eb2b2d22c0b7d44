/*
 * Drives the main menu: its buttons and their order, the panel of modes, the lives an arcade run
 * costs, the back key and the cookie notice. A test stores its rules and profile first, starts the
 * game up to the menu, then taps and checks the scene, the pop-ups or the player's data. Remote
 * settings, balances and the player are changed while the menu is already open. Tests that start
 * the game more than once quit in between, and the stored profile carries over from one start to
 * the next.
 */
#include <nlohmann/json.hpp>

#include "Game/Menu/MenuController.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/Cookies/Cookies.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

class MainMenu : public FlowTest {
protected:
    // A life is one unit of the arcade coins' balance.
    static int Lives() { return CurrencyManager::Balance(CurrencyManager::ARCADE_COINS); }

    /// With the question of consent behind them.
    void StoreEuPlayer() { StoreProfile({}, R"({"GDPRAnswer": 1})"); }
};

TEST_F(MainMenu, PlayLeadsToTheMap) {
    StartToMenu();
    Tap("playButton");
    Arrive("LevelsMenu");
    EXPECT_EQ(Flow().GameMode, GameMode::NORMAL);
}

TEST_F(MainMenu, RowsInReadingOrderStartFromTheRightInArabicAsDoTheMapsArrows) {
    StartToMenu();
    // True when the buttons, named in reading order, have centres that go from left to right.
    // False only says that this order is broken, not that it is exactly reversed.
    const auto fromLeft = [this](std::initializer_list<const char*> buttons) {
        std::vector<float> centres;
        for (const char* button : buttons) centres.push_back(ItemsIn(button).at(0).rect.Center().x);
        return std::ranges::is_sorted(centres);
    };
    // Arabic comes first, so that the way back to left-to-right is tried on the same open menu
    // too.
    for (const Language language : {Language::Arabic, Language::English}) {
        const bool leftToRight = language == Language::English;
        Localization::ChangeLanguage(language);
        Step(0.1);
        EXPECT_EQ(fromLeft({"showNormalModesButton", "arcadeButton"}), leftToRight);
        EXPECT_EQ(fromLeft({"GiftReadyButton", "ShowRouletteUI", "ShowQuestUI", "leaderboardButton"}), leftToRight);
    }
    Localization::ChangeLanguage(Language::Arabic);
    Tap("playButton");
    Arrive("LevelsMenu");
    Step(0.5);
    EXPECT_FALSE(fromLeft({"GoToPreviousPage", "GoToNextPage"}));
}

TEST_F(MainMenu, TheEasyPanelTakesThePlaceOfTheButtonsBelowPlayAndStartsTheEasyMode) {
    SetRules(R"({"PlayButtonTakesToGame": true})");
    // The stored win is in the normal mode, so that mode goes on with level 2 while the easy one
    // still begins at 1.
    StoreProfile({1});
    StartToMenu();
    EXPECT_FALSE(CanTap("playEasyModeButton"));
    Tap("showNormalModesButton");
    Step(0.6);
    EXPECT_FALSE(CanTap("arcadeButton") || CanTap("leaderboardButton"));
    Tap("closeNormalModesButton");
    Step(0.6);
    EXPECT_TRUE(CanTap("arcadeButton") && Sees("leaderboardButton/Icon"));

    Tap("showNormalModesButton");
    TapWhenReady("playEasyModeButton");
    Arrive("Game");
    EXPECT_EQ(Flow().GameMode, GameMode::NORMAL_EASY);
    EXPECT_EQ(Playing().Parameters.ID, 1) << "each mode has its own progress";

    Flow().BackToMenu(true);
    Arrive("Menu");
    Tap("playButton");
    Arrive("Game");
    EXPECT_EQ(Flow().GameMode, GameMode::NORMAL);
    EXPECT_EQ(Playing().Parameters.ID, 2);
}

TEST_F(MainMenu, AnArcadeRunCostsOneLifeHoweverOftenItIsTappedAndStartsTheirClock) {
    StartToMenu();
    // The place is looked up once, so the later taps still land there whatever the first has done
    // to the button.
    const Vec2 button = ItemsIn("arcadeButton").front().rect.Center();
    for (int tap = 0; tap < 8; ++tap) Tap(button);
    Arrive("ArcadeGame");
    EXPECT_EQ(Lives(), 4);
    // The next life is due half an hour after the first is spent, give or take half a minute for
    // the steps taken.
    EXPECT_NEAR((Player().NextArcadeCoin().GMTTime - Moment::UtcNow()).TotalMinutes(), 30, 0.5);
}

TEST_F(MainMenu, TheInfiniteArcadeCostsNoLife) {
    StartToMenu();
    Remote().RC_ArcadeSettings.INFINITE_MODE = true;
    Tap("arcadeButton");
    Arrive("ArcadeGame");
    EXPECT_EQ(Lives(), 5);
}

TEST_F(MainMenu, WithoutALifeTheArcadeOffersMore) {
    StartToMenu();
    CurrencyManager::i()->SetCurrency(CurrencyManager::ARCADE_COINS, 0);
    // Lives come back with time, so the next one is put ten minutes off to keep the balance at
    // zero.
    Player().NextArcadeCoin() = TimeState() + Duration::FromMinutes(10);
    Tap("arcadeButton");
    WaitForPopUp("ArcadeNoCoinsPopUp");
    Step(1);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(Lives(), 0);
}

TEST_F(MainMenu, TheBackKeyQuitsOnASecondPressSoonAfterTheFirst) {
    StartToMenu();
    Back();
    Step(0.5);
    EXPECT_TRUE(SeesText("Press back again"));
    Step(3);

    Tap("settingsButton");
    Step(1);
    // This press closes the pop-up and must not count as the first of two. Otherwise the press a
    // second later would quit.
    Back();
    Step(1);
    EXPECT_FALSE(HasPopUp("SettingsPopUp"));
    Back();
    // Still soon enough: the second press counts 2.5 seconds after the first, whereas the one at
    // the start of the test has lapsed by now.
    Step(2.5);
    ASSERT_FALSE(GetDriver().HasQuit());
    Back();
    EXPECT_TRUE(GetDriver().HasQuit());
}

TEST_F(MainMenu, TheRankingNeedsANetwork) {
    StartToMenu({"--offline"});
    Tap("leaderboardButton");
    Step(0.6);
    EXPECT_TRUE(SeesText("No internet"));
    EXPECT_THAT(Look().popups, testing::IsEmpty());
}

TEST_F(MainMenu, OnlyANewPlayerIsShownWhereToBegin) {
    // The first round finds no profile. The second finds the one the first left behind, which is
    // what makes the player no longer new.
    for (const bool isNew : {true, false}) {
        StartProcess();
        WaitForScene("Menu");
        Step(1.5);
        EXPECT_EQ(Sees("NewProfilePanel"), isNew);
        Quit();
    }
}

TEST_F(MainMenu, TheCookieNoticeIsForTheEuAndStaysUntilItIsDismissed) {
    // Leaves the game running, so that a test can go on with it. Quit has to come before the next
    // call.
    const auto showsNotice = [this](const char* eu) {
        StartProcess({"--eu", eu});
        WaitForScene("Menu");
        Step(0.2);
        return Sees("CookiesGO");
    };
    StoreEuPlayer();
    EXPECT_FALSE(showsNotice("no"));
    // Opening the settings dismisses the notice where it shows. Here it does not, and the notice
    // must still be due at the next start, inside the EU.
    Tap("settingsButton");
    WaitForPopUp("SettingsPopUp");
    Quit();

    ASSERT_TRUE(showsNotice("yes"));
    Tap("OpenCookiesURL");
    Step(0.3);
    EXPECT_FALSE(Sees("CookiesGO"));
    EXPECT_EQ(ServiceCalls("link").at(0)["url"], "https://www.example.org/zorvan-pairs/terms");
    Quit();
    EXPECT_FALSE(showsNotice("yes"));
}

TEST_F(MainMenu, EveryWayOnDismissesTheCookieNotice) {
    StoreEuPlayer();
    StartToMenu({"--eu", "yes", "--offline"});
    // The play button comes last because it leaves the menu. Being offline keeps the leaderboard
    // from opening a pop-up over the other buttons.
    for (const char* button : {"CloseCookies", "leaderboardButton", "settingsButton", "playButton"}) {
        // Both the stored flag and the visible notice are set back, so that each button has to
        // dismiss it anew.
        Player().CookiesSeen = false;
        Cookies::i()->CookiesGO->SetActive(true);
        TapWhenReady(button);
        Step(0.7);
        EXPECT_TRUE(Player().CookiesSeen) << button;
        if (HasPopUp("SettingsPopUp")) Back();
    }
}

TEST_F(MainMenu, ItWorksWithNoneOfItsOptionalParts) {
    StartToMenu();
    MenuController::i()->Object().Destroy();
    Cookies::i()->Object().Destroy();
    Step(0.1);
    // A controller with none of its references set. Its methods must cope with that, and the play
    // button must still lead to the map.
    MenuController& bare = SceneObject::Create("Bare").Add<MenuController>();
    bare.ShowNewProfile(Player());
    bare.CloseShowNewProfile();
    bare.ShowNormalModes();
    bare.PlayButtonClicked(GameFlow::NextLevel);
    Arrive("LevelsMenu");
}

}  // namespace
}  // namespace zorvan
