/*
 * Follows the player out of the game through links, the share sheet and the rating question, and
 * checks that play goes on properly afterwards. Nothing real is opened: the tests read the
 * requested links and shares from the log of service calls, and the captured picture from the
 * cache folder. Leaving is imitated by pause inputs, which matters because an app link is followed
 * by its web page if the player stays. The rating is tested both through RateManager and by
 * playing into a listed level.
 */
#include <nlohmann/json.hpp>

#include "Game/Tutorial/Tutorial.h"
#include "Platform/Bitmap.h"
#include "Platform/Device.h"
#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/Rate/RateManager.h"
#include "ZorvanPlugins/Sharing/Share.h"

namespace zorvan {
namespace {

constexpr auto StorePage = "https://store.example.org/zorvan-pairs";

/// The ways that lead out of the game: links, sharing and the rating.
class Outside : public PlayerTest {
protected:
    // The log isn't cleared within a test, so a later check lists the earlier links again.
    std::vector<std::string> OpenedLinks() const {
        std::vector<std::string> links;
        for (const Json& call : ServiceCalls("link")) links.push_back(call["url"]);
        return links;
    }
    void LeaveAndReturn() {
        GetDriver().Send(platform::PauseInput{true});
        Step(2);
        GetDriver().Send(platform::PauseInput{false});
    }
    /// Plays on from the menu into level 2, which asks for a rating.
    void PlayIntoTheRatingQuestion() {
        // The tuning and the saved level are prepared before the start. RatePopUpSeen has to be
        // false, or the question would not be asked.
        Tune("GAME_PLAY", R"({"RATE_LEVELS": [2]})");
        PrepareLevel(2, R"({"RatePopUpSeen": false})");
        StartToMenu();
        Tap("playButton");
        WaitForPopUp("Rate");
        Step(1);
    }

    static Path CaptureFile() { return platform::device.facts.cacheFolder / "share.png"; }
    static platform::Bitmap Captured() { return *platform::DecodeImage(ReadFile(CaptureFile())); }
    // Dereferences what it finds, so it may be used only after the start has brought a Share into
    // the scene.
    static Share& Sharer() { return *Handle(Scenes::Find<Share>()); }
};

TEST_F(Outside, TheWebPageFollowsOnlyWhenTheAppLinkLeftThePlayerHere) {
    StartToMenu();
    Tap("OPEN_TWITTER_LINK");
    Step(0.3);
    LeaveAndReturn();
    Step(2);
    EXPECT_THAT(OpenedLinks(), testing::ElementsAre("example-messages://user?screen_name=zorvan"));

    // Neither an earlier pause nor a second request gets in the way.
    LeaveAndReturn();
    Tap("OPEN_SOCIAL_LINK");
    Step(0.3);
    // Comes while the first request still waits for its web page. It is dropped, so neither of its
    // links appears below.
    Tap("OPEN_TWITTER_LINK");
    Step(2);
    EXPECT_THAT(OpenedLinks(),
                testing::ElementsAre(testing::_, "example-social://page/zorvan", "https://social.example.org/zorvan"));
}

TEST_F(Outside, TheShareSheetShowsTheStoreLinkAndKeepsTheBackKeyFromTheGame) {
    std::vector<bool> heard;
    GEvent_Share::RegisterListener(Nobody, [&](GEvent_Share& event) { heard.push_back(event.HasScreenshot); });
    StartToMenu();
    Tap("settingsButton");
    Step(1);
    Tap("ShareApp");
    TapWhenReady("ShareSheet/copyButton");
    Step(0.3);
    EXPECT_THAT(TextOf("ShareSheet/Text"), testing::EndsWith(StorePage));
    EXPECT_EQ(TextOf("copyButton"), "Copied!");
    EXPECT_EQ(ServiceCalls("share").at(0)["subject"], "Zorvan Pairs");

    // The sheet lies over the settings and takes the first press; the second one closes the
    // settings.
    Back();
    Step(0.5);
    EXPECT_FALSE(Sees("ShareSheet"));
    EXPECT_TRUE(HasPopUp("SettingsPopUp"));
    Back();
    Step(0.5);
    EXPECT_FALSE(HasPopUp("SettingsPopUp"));

    Share::ShareWithSCREENSHOT();
    Step(0.5);
    EXPECT_TRUE(Sees("ShareSheet/Thumbnail"));
    EXPECT_FALSE(SeesText(CaptureFile().filename().string())) << "a raw path is no help to the player";
    EXPECT_EQ(ServiceCalls("share").at(1)["file"], CaptureFile().string());
    TapWhenReady("ShareSheet/OpenPicture");
    TapWhenReady("ShareSheet/OpenFolder");
    Step(0.3);
    EXPECT_THAT(OpenedLinks(),
                testing::ElementsAre(platform::FileUrl(CaptureFile()), platform::FileUrl(CaptureFile().parent_path())));
    // In a PNG file 8 bytes of signature, 8 of chunk header, 8 of width and height and 1 of bit
    // depth come before the colour type, which makes offset 25. The value 2 means colour without
    // alpha.
    constexpr std::size_t ColourTypeAt = 25, TrueColour = 2;
    EXPECT_EQ(ReadFile(CaptureFile()).at(ColourTypeAt), TrueColour);
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST_F(Outside, ACaptureIsCutToTheScreen) {
    struct Case {
        int width, height, x, y, capturedWidth, capturedHeight;
    };
    StartToMenu();
    // A size of -1 takes the whole screen of 540 by 960. An area that reaches over the edge is
    // cut: from 500 and 900 there are 40 and 60 pixels left. A start outside the screen, even at
    // exactly 540 and 960, leaves the requested size as it is.
    for (const Case& c : {Case{-1, -1, 0, 0, 540, 960},
                          {100, 50, 900, -3, 100, 50},
                          {9999, 200, 500, 900, 40, 60},
                          {10, 10, 540, 960, 10, 10}}) {
        Sharer().ShareScreenshot({}, {}, "", "", "", c.width, c.height, c.x, c.y);
        Step(0.05);
        EXPECT_EQ(std::pair(Captured().width, Captured().height), std::pair(c.capturedWidth, c.capturedHeight));
    }
}

TEST_F(Outside, ObjectsAreSwitchedForTheCaptureAloneAndAFailedWriteSharesNothing) {
    StartToMenu();
    const Handle hidden = Scenes::ActiveRoot().FindChild("Canvas");
    const Handle shown = &SceneObject::Create("Watermark");
    const auto capture = [&] {
        Sharer().ShareScreenshot({hidden}, {shown}, "", "", "", 8, 8, 0, 0);
        // The objects are switched within the call itself and switched back once the capture is
        // done, whether or not the file could be written.
        EXPECT_TRUE(!hidden->IsActive() && shown->IsActive());
        Step(0.05);
        EXPECT_TRUE(hidden->IsActive() && !shown->IsActive());
    };
    // A folder in the place of the file makes the write fail. It stays empty, so the plain remove
    // below can clear it.
    std::filesystem::create_directories(CaptureFile());
    capture();
    EXPECT_THAT(ServiceCalls("share"), testing::IsEmpty());
    EXPECT_FALSE(Sees("ShareSheet"));

    std::filesystem::remove(CaptureFile());
    capture();
    EXPECT_EQ(Captured().pixels.at(0), (platform::Rgba{0x2E, 0x2A, 0x5A, 255})) << "the bare background";
}

TEST_F(Outside, AListedLevelAsksForARatingUntilThePlayerAgreesAndAlwaysHandsBack) {
    StartToMenu();
    int handedBack = 0;
    // Returns whether the level asks for a rating. The callback counts how often control comes
    // back to the caller.
    const auto check = [&](int level, bool show = true) {
        Playing().Parameters.ID = level;
        return RateManager::i()->CheckRatePopup(show, {Nobody, [&handedBack] { ++handedBack; }});
    };
    const auto answer = [this](const char* button) {
        TapWhenReady(button);
        Step(2);
    };
    EXPECT_FALSE(check(12)) << "the session has not begun";
    Playing().NewSession = false;
    EXPECT_FALSE(check(13));
    // With show false the check answers true but neither opens the pop-up nor calls back.
    EXPECT_TRUE(check(12, false));
    EXPECT_FALSE(HasPopUp("Rate"));

    EXPECT_TRUE(check(12));
    // The two refused checks called back at once, which makes 2. The question now open calls back
    // after its answer, so closing it makes 3, accepting the next makes 4 and the last refusal
    // makes 5.
    EXPECT_EQ(handedBack, 2);
    answer("closeBtn");
    EXPECT_EQ(handedBack, 3);
    EXPECT_THAT(OpenedLinks(), testing::IsEmpty());

    EXPECT_TRUE(check(41));
    answer("acceptBtn");
    EXPECT_TRUE(Player().RatePopUpSeen);
    EXPECT_THAT(OpenedLinks(), testing::ElementsAre("market://details?id=org.example.zorvanpairs", StorePage));
    // Level 12 is still listed, but agreeing has set RatePopUpSeen, which ends the asking.
    EXPECT_FALSE(check(12));
    EXPECT_EQ(handedBack, 5);
}

TEST_F(Outside, ALevelAsksForTheRatingAndIsPlayedOnAfterTheAnswer) {
    PlayIntoTheRatingQuestion();
    Tap("acceptBtn");
    Step(2);
    EXPECT_THAT(OpenedLinks(), testing::Contains(StorePage));
    EXPECT_TRUE(Sees("BannerAd"));
    MatchPair();
    Quit();
    EXPECT_EQ(ReadSave()["RatePopUpSeen"], true);
}

TEST_F(Outside, TheBackKeyPutsTheRatingAsideAndCostsOnlyTheBanner) {
    PlayIntoTheRatingQuestion();
    Back();
    Step(1);
    EXPECT_FALSE(HasPopUp("Rate"));
    EXPECT_THAT(OpenedLinks(), testing::IsEmpty());
    // The banner is missing here, whereas it shows after an agreement. The level can be played on
    // either way, and the save keeps false, so the question may come again.
    EXPECT_FALSE(Sees("BannerAd"));
    MatchPair();
    Quit();
    EXPECT_EQ(ReadSave()["RatePopUpSeen"], false);
}

TEST_F(Outside, SharingClosesItsTutorial) {
    StartToMenu();
    // Builds a bare tutorial with just an alias and a panel. Switching the panel on stands for a
    // tutorial in progress.
    Tutorial& tutorial = *Scenes::ActiveRoot()
                              .AddChild("Tutorial",
                                        [](SceneObject& root) {
                                            Tutorial& made = root.Add<Tutorial>();
                                            made.Alias = "ShareTutorial";
                                            made.MainPanel = root.AddChild("MainPanel");
                                        })
                              .Get<Tutorial>();
    tutorial.MainPanel->SetActive(true);
    Share::ShareText_Tutorial();
    EXPECT_FALSE(tutorial.isActive());
    // With the tutorial already closed, the call still has to share, hence two calls in the log.
    Share::ShareText_Tutorial();
    EXPECT_EQ(ServiceCalls("share").size(), 2u);
}

}  // namespace
}  // namespace zorvan
