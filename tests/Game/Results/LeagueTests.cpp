/*
 * Fires experience events at the win pop-up and reads the league view back as one line of text:
 * title, points, division marks and medal. Most cases wait for the count to finish, compare that
 * line and then close the pop-up by its continue button, which has to answer once. Odd remote
 * lists, languages and a view with parts removed check that the player still reaches that button.
 * The statistics and the plain progress bar are fed and read in the same way.
 */
#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Results/ResultsTest.h"
#include "Game/Results/WinPopUp.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/Experience/LeagueController.h"
#include "ZorvanPlugins/Experience/UIProgressionSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

struct Leagues : ResultsTest {
    void SetUp() override { ToMenu(); }

    void Win(int level, int from, int to, bool newLevel) {
        WinPopUp::OnClosed = diary.Writes("next");
        // The pop-up is shown before the event is fired, so that its view is there to receive the
        // numbers.
        PopUp::ShowAdvancedPopUp("WinPopUp");
        GEvent_Data_Exp{.initialExp = from, .exp = to, .level = level, .newLevel = newLevel}.FireEvent();
    }

    /// As in "SILVER II 320/400 **. medal-silver", with a star or a dot for each division.
    std::string View() {
        std::string points, medal;
        for (const auto& item : ItemsIn("League")) {
            if (item.path.ends_with("/Point")) points += '.';
            // A fill turns the latest dot into a star, so a point has to be listed before its own
            // fill; without a point, back() would have no character to change.
            if (item.path.ends_with("/Point/Fill") && !item.rect.IsEmpty()) points.back() = '*';
            // Eight is the length of "Rewards/", which leaves the bare name of the medal.
            if (item.sprite && item.sprite->starts_with("Rewards/")) medal = item.sprite->substr(8);
        }
        // A part that is missing leaves its separating space behind. A view with two marks but no
        // title and no medal therefore reads " 7/10 ** ".
        const std::string title = Sees("division") ? TextOf("division") : "";
        return title + " " + TextOf("experience") + " " + points + " " + medal;
    }

    /// Whether the experience bar shows any fill.
    bool BarIsFilled() {
        const auto items = ItemsIn("League");
        return std::ranges::any_of(
            items, [](const auto& item) { return item.path.ends_with("/progressionFill") && !item.rect.IsEmpty(); });
    }
};

TEST_F(Leagues, TheWinCountsUpBeforeItOffersToContinueOnce) {
    Win(7, 300, 90, true);
    Step(0.2);
    // The count starts on the level before the new one: 6 is the third division of silver, and 7
    // the first of gold.
    EXPECT_EQ(View(), "SILVER III 300/400 *** medal-silver");
    Step(1);
    EXPECT_FALSE(Sees("continueBtn"));
    Step(1.5);
    EXPECT_EQ(View(), "GOLD I 90/1200 *... medal-gold");
    EXPECT_TRUE(SeesText("New league!"));
    DoubleTap("continueBtn");
    EXPECT_EQ(diary.Take(), "next");

    // A second win without a new league shows that neither the button nor the label is left over
    // from the first.
    Win(7, 90, 150, false);
    Step(0.5);
    EXPECT_FALSE(Sees("continueBtn"));
    EXPECT_FALSE(SeesText("New league!"));
}

TEST_F(Leagues, EveryWinEndsInContinueWhateverTheRemoteLists) {
    // Levels are counted through the divisions. With 3 and 5 of them, level 5 is the second of
    // silver and costs 20, and level 9 lies past all 8, so it is DIAMOND with no marks but keeps
    // the last cost and medal. A tier of six divisions shows no numeral and no marks. With five
    // tiers of one division, level 7 is the second of a sixth tier, which has neither name nor
    // medal, and it takes the one cost given.
    const struct {
        std::vector<int> divisions, costs;
        int level;
        bool newLevel;
        const char* view;
        bool filled;
    } cases[] = {
        {{3, 5}, {10, 20}, 3, true, "BRONZE III 7/10 *** medal-bronze", true},
        {{3, 5}, {10, 20}, 5, false, "SILVER II 7/20 **... medal-silver", true},
        {{3, 5}, {10, 20}, 9, true, "DIAMOND 7/20  medal-silver", true},
        {{6}, {10}, 6, true, "BRONZE  7/10  medal-bronze", true},
        {{1, 1, 1, 1, 1, 2}, {10}, 7, true, " 7/10 ** ", true},
        {{2}, {0}, 2, true, "BRONZE II 7/0 ** medal-bronze", false},
        {{}, {}, 1, false, "DIAMOND 7/0  ", false},
    };
    for (const auto& [divisions, costs, level, newLevel, view, filled] : cases) {
        FlowTest::Remote().RC_ExperienceSettings.TIER_DIVISIONS = divisions;
        FlowTest::Remote().RC_ExperienceSettings.EXP_TO_NEXT_LEVEL = costs;
        Win(level, 2, 7, newLevel);
        Step(2.2);
        EXPECT_EQ(View(), view);
        // A level that costs nothing has no share of it to draw.
        EXPECT_EQ(BarIsFilled(), filled) << view;
        // Closing the pop-up here also lets the next row start with a fresh one.
        DoubleTap("continueBtn");
        EXPECT_EQ(diary.Take(), "next") << view;
    }
}

TEST_F(Leagues, EachLanguageWritesTheDivisionAsItsReadersRead) {
    // A Roman I beside Arabic letters reads as an alif.
    for (const auto& [language, title] : {std::pair{Language::English, "BRONZE II"},
                                          {Language::Turkish, "BRONZ II"},
                                          {Language::Japanese, "ブロンズ II"},
                                          {Language::Arabic, "البرونزي 2"}}) {
        // The language is changed before the pop-up opens, so its texts are written in the new one
        // from the start.
        Localization::ChangeLanguage(language);
        Win(2, 0, 5, false);
        Step(2.2);
        EXPECT_EQ(TextOf("division"), title);
        DoubleTap("continueBtn");
        EXPECT_EQ(diary.Take(), "next") << title;
    }
}

TEST_F(Leagues, AViewThatLacksItsPartsStillEndsInContinue) {
    Win(1, 0, 0, false);
    SceneObject& view = Scenes::Find<WinPopUp>()->league->Object();
    for (const char* part : {"Medal", "division", "Bar"}) view.FindChild(part)->Destroy();
    // A frame passes so that the second event meets the view without these parts.
    Frames();
    GEvent_Data_Exp{.level = 4, .newLevel = true}.FireEvent();
    Step(1.7);
    EXPECT_TRUE(CanTap("continueBtn"));
}

TEST_F(Leagues, TheMenusMedalOpensTheStatisticsAndAWinAfterThemStillCounts) {
    Profile& player = FlowTest::Player();
    player.Cheat_SetRankAndExp(700, 8);
    // The screen shows averages: 40 and 90 seconds make 01:05, and 10 and 14 moves make 12.
    player.Stadistics.stadistics = {{.time = 40, .moves = 10}, {.time = 90, .moves = 14}};
    TapWhenReady("leagueButton");
    Step(1);
    EXPECT_EQ(ItemsIn("leagueButton").back().sprite, "Rewards/medal-gold");
    EXPECT_EQ(View(), "GOLD II 700/1200 **.. medal-gold");
    EXPECT_EQ(ItemsIn("Won").size(), 3u);
    EXPECT_EQ(TextOf("levelsText") + " " + TextOf("timeText") + " " + TextOf("movesText"), "2 01:05 12");
    Back();
    Step(0.5);

    Win(8, 700, 760, false);
    // Sharing is tapped while the win is still being shown, and the count has to reach 760 all the
    // same.
    TapWhenReady("ShareWithSCREENSHOT");
    Step(1.5);
    EXPECT_EQ(View(), "GOLD II 760/1200 **.. medal-gold");
    EXPECT_TRUE(Sees("ShareSheet"));
}

TEST_F(Leagues, ThePlainBarFollowsTheExperienceAndEmptiesAtANewLevel) {
    SceneObject& track = SceneObject::Create("Track");
    track.rect.SetSize({500, 40});
    UIProgressionSystem& bar = track.Add<UIProgressionSystem>();
    bar.isMainProgressionUI = true;
    bar._expImage = track.AddChild("Bar").Add<Image>();
    bar._levelText = track.AddChild("Level").Add<Text>();
    Frames();

    GEvent_Data_Exp{.exp = 40, .level = 1}.FireEvent();
    Step(0.6);
    // 40 points fill 200 of the track's 500 pixels, so this level takes 100.
    EXPECT_FLOAT_EQ(bar._expImage->GetRect().Size().x, 200);
    GEvent_Data_Exp{.exp = 10, .level = 2, .newLevel = true}.FireEvent();
    Step(1.1);
    // A new level leaves the bar empty, although the event carries 10 points.
    EXPECT_FLOAT_EQ(bar._expImage->GetRect().Size().x, 0);
    EXPECT_EQ(UIProgressionSystem::GetLevelText()->GetText(), "2");
}

}  // namespace
}  // namespace zorvan
