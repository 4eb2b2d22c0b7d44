/*
 * Works the settings pop-up by taps, drags and direct calls, and checks what it shows, what it
 * saves and what the rest of the app notices. The helpers read the state of switches and of the
 * language wheel from where items lie on the screen, so movements must have ended before they are
 * asked. Tests about saving run the app as a process, quit it and then read the file or start
 * again.
 */
#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Events/AdEvents.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

class SettingsScreen : public PlayerTest {
protected:
    // Needs the pop-up to be in the scenes, as the controller found there is used without a check.
    static SettingsPanelController& Panel() { return *Handle(Scenes::Find<SettingsPanelController>()); }

    void OpenSettings() {
        WaitForScene("Menu");
        TapWhenReady("settingsButton");
        WaitForPopUp("SettingsPopUp");
        // The pop-up takes no input while it enters, so a tap made before this wait would be lost.
        Step(0.5);
    }
    void Choose(const std::string& control) {
        Tap("SettingsPopUp/" + control);
        // Gives knobs and wheel time to settle, because ShowsOn and IsCentred look at the present
        // position.
        Step(0.6);
    }

    Vec2 MiddleOf(const std::string& name) { return ItemsIn("SettingsPopUp/" + name).at(0).rect.Center(); }
    // On means that the middle of the knob lies to the right of the middle of its track.
    bool ShowsOn(const std::string& control) { return MiddleOf(control + "/Knob").x > MiddleOf(control + "/Track").x; }
    bool IsCentred(const std::string& row) { return std::abs(MiddleOf(row).y - MiddleOf("languages_GO").y) < 1; }
};

TEST_F(SettingsScreen, SwitchesAndTheLanguageSurviveARestart) {
    StartProcess();
    OpenSettings();
    // Music is tapped twice and ends up on, which shows that a switch works in both directions.
    for (const char* control :
         {"Button_Sound", "Button_Music", "Button_Not", "Button_Ads", "Button_Music", "Spanish"}) {
        Choose(control);
    }
    EXPECT_EQ(TextOf("SettingsPopUp/Title"), "Ajustes");
    EXPECT_TRUE(IsCentred("Spanish"));
    Quit();
    // The whole object is compared, so a missing or additional key fails too. NoAdsConfig is false
    // once the ads switch is off.
    EXPECT_EQ(ReadSave()["Settings"], (Json{{"ChosenLanguage", static_cast<int>(Language::Spanish)},
                                            {"_masterSoundVolume", 0},
                                            {"_masterMusicVolume", 1},
                                            {"_useNotifications", false},
                                            {"NoAdsConfig", false}}));

    StartProcess();
    OpenSettings();
    EXPECT_EQ(TextOf("playButton"), "Jugar");
    EXPECT_EQ(TextOf("SettingsPopUp/ActiveGO"), "Español");
    EXPECT_TRUE(IsCentred("Spanish"));
    EXPECT_TRUE(ShowsOn("Button_Music"));
    EXPECT_FALSE(ShowsOn("Button_Sound") || ShowsOn("Button_Not") || ShowsOn("Button_Ads"));
}

TEST_F(SettingsScreen, VolumesAreRoundedAndAChangeIsHeardAtOnceOrElseOnClosing) {
    StoreProfile({}, R"({"Settings": {"_masterSoundVolume": 0.4, "_masterMusicVolume": 0.5}})");
    StartToMenu();
    OpenSettings();
    // Stored volumes become plain off or on: 0.4 is rounded to 0 and 0.5 to 1.
    EXPECT_EQ(Player().Settings.MasterSoundVolume(), 0);
    EXPECT_EQ(Player().Settings.MasterMusicVolume(), 1);
    Choose("Button_Sound");
    EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 1);

    std::vector<bool> adsHeard;
    GEvent_AdsSettingsChanged::RegisterListener(Nobody, [&](auto& event) { adsHeard.push_back(event.adsActive); });
    // With autoCommit off, the choices wait until the pop-up closes. Sound stays at 1 and the menu
    // stays English until then, and closing applies both.
    Panel().autoCommit = false;
    for (const char* control : {"Button_Sound", "Button_Ads", "German"}) Choose(control);
    EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 1);
    EXPECT_EQ(TextOf("playButton"), "Play");
    Choose("closeButton");
    EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 0);
    EXPECT_EQ(TextOf("playButton"), "Spielen");
    EXPECT_THAT(adsHeard, testing::ElementsAre(false));
}

TEST_F(SettingsScreen, ItIgnoresInputWhileItEntersAndClosesOnce) {
    StartToMenu();
    Tap("settingsButton");
    WaitForPopUp("SettingsPopUp");
    int closes = 0;
    SettingsPanelController::DoOnClose = {Nobody, [&closes] { ++closes; }};
    // Both calls come while the pop-up is still entering and must have no effect: the switch stays
    // on, and no close is counted for this one.
    Panel().Button_Sound();
    Panel().ClosePopUp();
    Step(0.5);
    EXPECT_TRUE(ShowsOn("Button_Sound"));

    // The place is read once beforehand, since the cross may be gone after the first of the five
    // taps.
    const Vec2 cross = MiddleOf("closeButton");
    for (int tap = 0; tap < 5; ++tap) Tap(cross);
    Back();
    Step(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(HasPopUp("SettingsPopUp"));
}

TEST_F(SettingsScreen, ABackKeyThatComesTooEarlyDoesNotSpoilTheNext) {
    StartToMenu();
    Tap("settingsButton");
    WaitForPopUp("SettingsPopUp");
    // This early press must neither close the pop-up later nor use up the press that follows.
    Back();
    Step(1);
    ASSERT_TRUE(HasPopUp("SettingsPopUp"));
    Back();
    Step(1);
    EXPECT_FALSE(HasPopUp("SettingsPopUp"));
}

TEST_F(SettingsScreen, ALanguageWithNoRowSelectsNone) {
    StartToMenu();
    OpenSettings();
    Choose("closeButton");
    // Dutch can be set as the language although the wheel has no row for it, so the mark of the
    // active row has to stay hidden.
    Localization::ChangeLanguage(Language::Dutch);
    OpenSettings();
    EXPECT_FALSE(Sees("SettingsPopUp/ActiveGO"));
    Choose("Spanish");
    EXPECT_EQ(Player().Settings.ChosenLanguage, Language::Spanish);
}

TEST_F(SettingsScreen, AStoredNumberThatNamesNoLanguageMarksNoneUntilThePlayerPicksOne) {
    // One number lies above the known languages and one below them.
    for (const int stray : {99, -1}) {
        StoreProfile({}, Json{{"Settings", {{"ChosenLanguage", stray}}}}.dump());
        StartProcess();
        OpenSettings();
        EXPECT_EQ(TextOf("SettingsPopUp/Title"), "Settings");
        EXPECT_FALSE(Sees("SettingsPopUp/ActiveGO")) << stray;
        Quit();
        // The stray number is saved back as it was; opening the settings does not replace it, only
        // a choice does.
        EXPECT_EQ(ReadSave()["Settings"]["ChosenLanguage"], stray);

        StartProcess();
        OpenSettings();
        EXPECT_FALSE(Sees("SettingsPopUp/ActiveGO")) << stray;
        Choose("French");
        EXPECT_EQ(TextOf("SettingsPopUp/ActiveGO"), "Français");
        Quit();
        EXPECT_EQ(ReadSave()["Settings"]["ChosenLanguage"], static_cast<int>(Language::French));
    }
}

TEST_F(SettingsScreen, TheWheelHasEveryLanguageAndComesToRestOnARow) {
    StartToMenu();
    OpenSettings();
    EXPECT_THAT(Panel().lang_Dict.Keys(), testing::UnorderedElementsAreArray(Localization::GetAllSystemLanguages()));

    // Moves the wheel in five equal parts, 25 each for a drag of 125. The pause is the rest before
    // letting go: with 0 the finger leaves while still moving. The last two seconds let the wheel
    // settle.
    const auto drag = [this](float pixels, double pause) {
        const Vec2 from = MiddleOf("languages_GO");
        GetDriver().Press(from);
        for (int part = 1; part <= 5; ++part) GetDriver().Move(from + Vec2{0, pixels * part / 5});
        Step(pause);
        GetDriver().Release();
        Step(2);
    };
    drag(-125, 0.5);
    EXPECT_TRUE(IsCentred("French"));
    EXPECT_TRUE(Sees("langTopArrow") && Sees("langBottomArrow"));
    drag(-400, 0);
    EXPECT_TRUE(IsCentred("ChineseSimplified"));
    EXPECT_FALSE(Sees("langBottomArrow"));
    // Turning the wheel only brings rows to the middle; it does not choose a language.
    EXPECT_EQ(Localization::SelectedLanguage(), Language::English);
}

TEST_F(SettingsScreen, OnlyPlayersInTheEuAreAskedForConsentAgain) {
    StartProcess();
    OpenSettings();
    EXPECT_FALSE(Sees("UpdateGDPR"));
    Quit();
    const Json before = ReadSave()["GDPRAnswer"];

    StartProcess({"--eu", "yes"});
    OpenSettings();
    Choose("UpdateGDPR");
    // The consent question lies over the settings, so closing it must leave those open.
    Tap("closeBtn");
    Step(1);
    EXPECT_THAT(Look().popups, testing::ElementsAre("SettingsPopUp"));
    Quit();
    EXPECT_NE(ReadSave()["GDPRAnswer"], before);
}

TEST_F(SettingsScreen, OverALevelItHidesTheBannerWhichComesBackOnlyWithAdsOn) {
    StartLevel(2);
    // The order matters: the second round switches ads off for good, so the round in which the
    // banner returns has to come first.
    for (const bool adsStayOn : {true, false}) {
        Step(1);
        ASSERT_TRUE(Sees("BannerAd"));
        Tap("settingsBtn");
        Step(1);
        EXPECT_FALSE(Sees("BannerAd"));
        if (!adsStayOn) Choose("Button_Ads");
        Back();
        Step(1);
        EXPECT_THAT(Look().popups, testing::IsEmpty());
        EXPECT_EQ(Sees("BannerAd"), adsStayOn);
        // A pair can still be matched after the settings close, with the banner or without it.
        MatchPair();
    }
}

}  // namespace
}  // namespace zorvan
