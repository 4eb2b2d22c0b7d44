/*
 * Counts how often the common opening sound is heard when pop-ups come in. TakeSounds works as a
 * counter that is emptied by reading it, so a measurement first throws away the old count and then
 * reads the new one. In the menu test, OpeningsHeard and CloseIt take turns, as a pop-up has to be
 * gone before the next button can be tried.
 */
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

constexpr auto Opening = "PopUp_open";

class PopUpSounds : public PlayerTest {
protected:
    /// Taps `button` and counts the opening sounds heard as its pop-up comes in.
    int OpeningsHeard(std::string_view button, const std::string& popUp) {
        TakeSounds(Opening);
        TapWhenReady(button);
        EXPECT_TRUE(StepUntil([&] { return HasPopUp(popUp); }, 3)) << popUp;
        // The extra tenth of a second catches a second sound that starts just after the pop-up
        // appears.
        Step(0.1);
        return TakeSounds(Opening);
    }

    /// By the back key, or else by its cross or its plain choice.
    void CloseIt(const std::string& popUp) {
        Step(1);
        Back();
        Step(0.5);
        for (const char* cross : {"/closeButton", "/closeBtn", "/NormalButton"}) {
            // HasPopUp is asked again for each name, since the back key or an earlier cross may
            // already have closed it.
            if (HasPopUp(popUp) && CanTap(popUp + cross)) TapWhenReady(popUp + cross);
        }
        ASSERT_TRUE(StepUntil([&] { return Look().popups.empty(); }, 5)) << popUp;
    }
};

TEST_F(PopUpSounds, EveryOneFromTheMenuSoundsOnceAsItOpens) {
    StoreProfile({1, 2, 3}, R"({"CookiesSeen": true})");
    StartToMenu();
    const std::pair<const char*, const char*> waysIn[] = {
        {"settingsButton", "SettingsPopUp"},     {"ShowRouletteUI", "RoulettePopUp"},
        {"ShowQuestUI", "QuestPopUp"},           {"leagueButton", "StatisticsPopUp"},
        {"moreCoinsButton", "CurrencyAdsPopUp"}, {"leaderboardButton", "LoginPopUp"},
    };
    for (const auto& [button, popUp] : waysIn) {
        EXPECT_EQ(OpeningsHeard(button, popUp), 1) << popUp;
        CloseIt(popUp);
    }
}

TEST_F(PopUpSounds, TheLevelPanelOfTheMapSoundsAsItOpens) {
    StoreProfile({1, 2}, R"({"CookiesSeen": true})");
    StartToMenu();
    TapWhenReady("playButton");
    Arrive("LevelsMenu");
    Step(1);
    TakeSounds(Opening);
    TapWhenReady("Tile1");
    ASSERT_TRUE(StepUntil([&] { return CanTap("LevelPanel/Play"); }, 3));
    EXPECT_EQ(TakeSounds(Opening), 1);
}

TEST_F(PopUpSounds, TheConsentQuestionSoundsAsItOpens) {
    Start({"--eu", "yes"});
    ASSERT_TRUE(StepUntil([&] { return Sees("acceptBtn"); }, 10));
    EXPECT_EQ(TakeSounds(Opening), 1);
}

TEST_F(PopUpSounds, AnArcadeRunEndsWithASoundOfItsOwnAndTheLosePopUpWithItsOwn) {
    StoreProfile({}, R"({"CookiesSeen": true})");
    StartToMenu({"--offline"});
    // Has to be set before the arcade is entered. With no time to begin with, the clock runs out
    // without any play.
    Remote().RC_ArcadeSettings.INITIAL_TIME = 0;
    TapWhenReady("arcadeButton");
    Arrive("ArcadeGame");
    TapWhenReady("acceptBtn");
    ASSERT_TRUE(StepUntil([&] { return TakeSounds("time_up") > 0; }, 30));
    EXPECT_FALSE(HasPopUp("ArcadeLosePopUp")) << "the clock's end comes first";
    // Opening sounds from earlier in the run are dropped, so that the zero below speaks of the
    // lose pop-up alone.
    TakeSounds(Opening);
    ASSERT_TRUE(StepUntil([&] { return HasPopUp("ArcadeLosePopUp"); }, 3));
    Step(0.1);
    EXPECT_EQ(TakeSounds("level_lose"), 1);
    EXPECT_EQ(TakeSounds(Opening), 0) << "a pop-up with a sound of its own gets no second one";
}

}  // namespace
}  // namespace zorvan
