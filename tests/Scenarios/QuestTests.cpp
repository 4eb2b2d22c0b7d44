/*
 * Stores quests in a profile, plays levels from the menu and reads the quest list back as lines of
 * text. Give gathers quests in memory and StoreQuests writes them out, so both have to come before
 * the app starts. The rows then show progress, order and what is left to collect, and tests that
 * quit and start again show what was saved.
 */
#include <nlohmann/json.hpp>

#include "Support/PlayerTest.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Quests/UI/QuestUIManager.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

class QuestTest : public PlayerTest {
protected:
    enum Standing { UnderWay, Ready, Collected };

    /// Adds a quest of one condition to what `StoreQuests` writes. It pays ten times its id.
    void Give(int id, std::string type, int target, Standing standing = UnderWay) {
        const std::string uniqueID = "OPTIONAL" + std::to_string(id);
        // A collected quest goes into the completed list just like a ready one; only _isCollected
        // tells them apart. Give(4, "RUSH", 3, Ready) is stored as completed, not collected, with
        // a reward of 40.
        quests_[standing == UnderWay ? "_ActiveQuestList" : "_CompletedQuestList"].push_back(
            {{"_ID", id},
             {"_uniqueID", uniqueID},
             {"_Reward", id * 10},
             {"_isCompleted", standing != UnderWay},
             {"_isCollected", standing == Collected}});
        // The condition is stored apart from its quest and finds it by the shared _uniqueID, here
        // for example OPTIONAL4.
        const Json condition{{"_uniqueID", uniqueID},
                             {"_Type", type},
                             {"_Desc_Key", "<QUEST_" + type + ">"},
                             {"_Parameter1", target},
                             {"_isCompleted", standing != UnderWay}};
        // Lowered only now, after the condition has taken its copy: _Type keeps RUSH while the
        // list is called list_rush.
        for (char& letter : type) letter = static_cast<char>(std::tolower(letter));
        quests_["list_" + type].push_back(condition);
    }
    void StoreQuests() { PrepareLevel(1, Json{{"Quests", quests_}, {"Settings", {{"NoAdsConfig", false}}}}.dump()); }

    void OpenList() {
        TapWhenReady("ShowQuestUI");
        WaitForPopUp("QuestPopUp");
        Step(0.5);
    }
    void CloseList() {
        Back();
        ASSERT_TRUE(StepUntil([this] { return !HasPopUp("QuestPopUp"); }));
    }

    /// The list from the top: the texts of each row on a line, and "-" for a separator.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const ScreenView::Item& item : ItemsIn("QuestPopUp/ContentToSpawnIn")) {
            if (item.path.ends_with("/Line")) rows.push_back("-");
            // A title begins a row and later texts are added to it: "Win 2 levels", "1/2" and "10"
            // become "Win 2 levels, 1/2, 10". The title must therefore come first, as back() needs
            // a row to exist.
            if (item.text && item.path.ends_with("/Title")) {
                rows.push_back(*item.text);
            } else if (item.text) {
                rows.back() += ", " + *item.text;
            }
        }
        return rows;
    }

    // Ends in the menu again, so OpenList or another round can follow directly.
    void WinLevelFromMenu() {
        PlayFromMenu();
        WinLevel();
        WaitForBoard();
        TapWhenReady("homeBtn");
        TapWhenReady("QuitPopUp/exitBtn");
        WaitForScene("Menu");
    }

private:
    Json quests_;
};

TEST_F(QuestTest, ANewPlayerFindsAFriendlyLineAndNoLight) {
    StartToMenu();
    OpenList();
    EXPECT_TRUE(SeesText("No quests right now"));
    EXPECT_FALSE(Sees("QuestLight"));
    Tap("QuestPopUp/closeButton");
    EXPECT_TRUE(StepUntil([this] { return !HasPopUp("QuestPopUp"); }));
}

TEST_F(QuestTest, StoredQuestsAdvanceWithPlayUntilAllAreReady) {
    // Stored in the order 4, 1, 2, 3, yet the rows come out by id, as the rewards from 10 to 40
    // show.
    Give(4, "PLAY", 2);
    Give(1, "LEVELS", 2);
    Give(2, "TILE", 2);
    Give(3, "RUSH", 2);
    StoreQuests();
    StartToMenu();
    WinLevelFromMenu();
    OpenList();
    EXPECT_THAT(Rows(), ElementsAre("Win 2 levels, 1/2, 10", "Win level 2, 1/2, 20",
                                    "Win 2 levels in 24 hours, 1/2, 30", "Play on 2 days, 1/2, 40"));
    EXPECT_FALSE(Sees("QuestLight"));
    CloseList();

    // Twenty hours have to do two things: stay inside the 24 hours of the rush and reach a second
    // day for the PLAY quest.
    JumpClock(20 * 3600);
    WinLevelFromMenu();
    OpenList();
    EXPECT_THAT(Rows(), ElementsAre("Win 2 levels, Collect 10", "Win level 2, Collect 20",
                                    "Win 2 levels in 24 hours, Collect 30", "Play on 2 days, Collect 40"));
    EXPECT_TRUE(Sees("QuestLight"));
}

TEST_F(QuestTest, ARushKeepsItsWinsAcrossARestart) {
    Give(1, "RUSH", 3);
    StoreQuests();
    StartProcess();
    WinLevelFromMenu();
    // After this the count of 1/3 can come only from the save.
    Quit();

    StartProcess();
    WaitForScene("Menu");
    OpenList();
    EXPECT_THAT(Rows(), ElementsAre("Win 3 levels in 24 hours, 1/3, 10"));
}

TEST_F(QuestTest, ATapCollectsAReadyQuestForGood) {
    Give(1, "TILE", 5, Collected);
    Give(2, "LEVELS", 9);
    Give(4, "RUSH", 3, Ready);
    StoreQuests();
    StartProcess();
    WaitForScene("Menu");
    OpenList();
    EXPECT_TRUE(Sees("QuestLight"));
    // Ready quests stand first, then those under way, then collected ones, with a separator
    // between the groups. A collected row has a title and nothing more.
    EXPECT_THAT(Rows(),
                ElementsAre("Win 3 levels in 24 hours, Collect 40", "-", "Win 9 levels, 0/9, 20", "-", "Win level 5"));

    Tap("QuestPopUp/myButton");
    Step(3);
    // The quest moves behind the one collected earlier, which leaves two groups and so one
    // separator. Its reward, ten times the id 4, is the 40 coins below.
    const auto collected = ElementsAre("Win 9 levels, 0/9, 20", "-", "Win level 5", "Win 3 levels in 24 hours");
    EXPECT_THAT(Rows(), collected);
    EXPECT_FALSE(Sees("QuestLight"));
    EXPECT_EQ(TextOf("Coins"), "40");
    Quit();

    StartProcess();
    WaitForScene("Menu");
    OpenList();
    EXPECT_THAT(Rows(), collected);
    EXPECT_EQ(TextOf("Coins"), "40");
}

TEST_F(QuestTest, ALongListScrollsFromARowAndOpensAtItsTopWithTheSameRows) {
    for (int id = 1; id <= 10; ++id) Give(id, "LEVELS", id, Ready);
    StoreQuests();
    StartToMenu();
    OpenList();
    // The press lands on a row and is carried from 650 to 250 before it is released, which must
    // count as a scroll and not as a tap. A row collected by mistake would move to the end, and
    // the last row would no longer read "Collect 100".
    Do("press 270 650");
    for (const char* y : {"600", "400", "250"}) Do(std::string("move 270 ") + y);
    Do("release");
    Step(1);
    EXPECT_EQ(Rows().back(), "Win 10 levels, Collect 100");

    CloseList();
    OpenList();
    EXPECT_EQ(Rows().front(), "Win 1 levels, Collect 10");
    // Still ten after the second opening, so rows are used again instead of being added.
    EXPECT_EQ(QuestUIManager::i()->Pool.size(), 10u);

    QuestManager::i()->AddQuest(std::make_shared<Quest>(), false);
    EXPECT_FALSE(Player().QuestLightActive) << "the player is looking at the list";
}

}  // namespace
}  // namespace zorvan
