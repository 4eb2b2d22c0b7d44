/*
 * Runs the quest manager inside a started game and checks how quests are added, completed,
 * collected, reset and reimported. NewQuest builds optional quests whose conditions count up to a
 * target; checks then reach them either by type through the manager or directly on one condition.
 * A completed condition raises its event before its quest does, and payment waits for the
 * collection. Listeners write into the diary, so order and number of events are compared together.
 * Rules and a stored profile have to be set before StartToMenu, and the manager is used only after
 * it.
 */
#include <nlohmann/json.hpp>

#include "Support/Diary.h"
#include "Support/FlowTest.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Quests/ConditionKinds.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Quests/UnlistedConditionKinds.h"

namespace zorvan {
namespace {

class QuestManagerTest : public FlowTest {
protected:
    static QuestManager& Manager() { return *Handle(QuestManager::i()); }

    /// An optional quest that pays 40, with a condition of each type.
    static std::shared_ptr<Quest> NewQuest(std::initializer_list<const char*> types, int target = 1) {
        const auto quest = std::make_shared<Quest>(2, "OPTIONAL", 10, "", "", 40, 0);
        // The ID comes before the conditions, since every condition is given it together with a
        // plain pointer to the quest.
        quest->UniqueID = QuestManager::GenerateUniqueID(*quest);
        for (const char* type : types) {
            QuestProfile::AddCondition(type)->SET_QuestCondition(1, quest->UniqueID, type, quest.get(), "", "", target,
                                                                 0);
        }
        return quest;
    }

    // Steps briefly, then joins the messages of the recorded exceptions, ending each with a bar,
    // so that one pattern can be matched against them all.
    std::string TracedErrors() {
        Step(0.05);
        std::string all;
        for (const Json& call : ServiceCalls("crash", "RecordException"))
            all += call["message"].get<std::string>() + "|";
        return all;
    }

    Diary diary;
};

TEST_F(QuestManagerTest, AQuestThatIsMetAsItIsAddedWaitsAndPaysOnce) {
    StartToMenu();
    Manager().OnQuestCompleted.Add(&diary, diary.Writes("completed"));
    Manager().OnQuestCollected.Add(&diary, diary.Writes("collected"));
    const auto quest = NewQuest({"SHARE"});
    // The condition is met during this call, which already raises the completed event; the money
    // waits until the quest is collected.
    EXPECT_TRUE(Manager().AddQuest(quest, false));
    EXPECT_FALSE(Manager().AddQuest(NewQuest({"SHARE"}), true));
    EXPECT_FALSE(Manager().AddQuest(NewQuest({"FLASH"}), false)) << "this kind is not checked as it is added";
    EXPECT_FALSE(Manager().AddQuest(1, false)) << "the quest of the map";
    EXPECT_FALSE(Manager().AddQuest(999, false));
    EXPECT_EQ(Manager().ActiveQuests().size(), 2u);
    EXPECT_TRUE(Player().QuestLightActive);

    Manager().CollectThisQuest(*quest);
    // The second collection must change nothing: the diary has one "collected" and the balance is
    // 40, not 80.
    Manager().CollectThisQuest(*quest);
    EXPECT_EQ(diary.Take(), "completed collected");
    EXPECT_EQ(CurrencyManager::Balance("Money"), 40);
    EXPECT_FALSE(Manager().isANYQuestReadyToCollect());
}

TEST_F(QuestManagerTest, OneCheckReachesEveryConditionOfItsTypeAndTheirListenersBeforeTheQuests) {
    StartToMenu();
    Manager().OnConditionCompleted.Add(&diary, diary.Writes("condition"));
    Manager().OnQuestCompleted.Add(&diary, diary.Writes("quest"));
    // Two quests share the type and each needs 2 checks, so every check by type has to reach both.
    for (int added = 0; added < 2; ++added) Manager().AddQuest(NewQuest({"HINT"}, 2), true);
    Manager().ValidateAllConditions("HINT");
    // The count goes 1, back to 0, then 1 again, so the diary is still empty; only the fourth call
    // brings it to 2.
    Manager().ResetAllConditions("HINT");
    Manager().ValidateAllConditions("HINT");
    EXPECT_EQ(diary.Take(), "");
    Manager().ValidateAllConditions("HINT");
    // The first quest is done with, condition and then quest, before the second condition is
    // completed.
    EXPECT_EQ(diary.Take(), "condition quest condition quest");
    // A completed condition stops listening for its type, so later checks no longer reach it.
    EXPECT_FALSE(Manager().dic().at("HINT").HasListeners());
}

TEST_F(QuestManagerTest, ARevalidableConditionCanBeLostAgainUntilItsQuestIsCompleted) {
    StartToMenu();
    Manager().OnConditionCompleted.Add(&diary, diary.Writes("won"));
    Manager().OnConditionDeCompleted.Add(&diary, diary.Writes("lost"));
    // Two conditions, so that the quest stays open while one of them is won and lost again.
    const auto quest = NewQuest({"HINT", "SHOP"});
    QuestCondition& shop = *quest->Conditions().back();
    shop.isConditionRevalidable = true;
    Manager().AddQuest(quest, true);

    Manager().ValidateAllConditions("SHOP");
    // A failed check takes the completion back because the condition is revalidable. HINT is then
    // won, but the quest stays open since SHOP is lost.
    shop.Validate({.ParameterBool1 = false});
    Manager().ValidateAllConditions("HINT");
    EXPECT_EQ(diary.Take(), "won lost won");
    EXPECT_FALSE(quest->isCompleted());

    Manager().ValidateAllConditions("SHOP");
    // The same failed check after the quest was completed: no "lost" is written and the quest can
    // still be collected.
    shop.Validate({.ParameterBool1 = false});
    EXPECT_EQ(diary.Take(), "won");
    EXPECT_TRUE(quest->IsReadyToCollect());
}

TEST_F(QuestManagerTest, ASessionResetsTheConditionsThatAskForItUntilTheyAreCompleted) {
    StartToMenu();
    Event<>&start = Flow().OnStartSession, &finish = Flow().OnBeforeSessionFinish;
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        // A target of 2 leaves a half-done count to reset after one hint, and the unmet SHOP keeps
        // the quest itself from completing.
        const auto quest = NewQuest({"HINT", "SHOP"}, 2);
        QuestCondition& hints = *quest->FirstCondition();
        (atStart ? hints.isConditionResetOnSessionStart : hints.isConditionResetOnSessionFinish) = true;
        Manager().AddQuest(quest, true);
        // One round flags the session's start and the other its end; the event that was not
        // flagged must leave the count alone.
        const Event<>&resetting = atStart ? start : finish, &other = atStart ? finish : start;

        hints.Validate_NoParameter();
        other.Raise();
        EXPECT_EQ(hints.GetIntCurrent(), 1);
        resetting.Raise();
        EXPECT_EQ(hints.GetIntCurrent(), 0);

        for (int hint = 0; hint < 2; ++hint) hints.Validate_NoParameter();
        // The reset now finds a completed condition, which must stay completed.
        resetting.Raise();
        EXPECT_TRUE(hints.isCompleted());
    }
}

TEST_F(QuestManagerTest, TheQuestOfTheMapIsCollectedUnpaidAndStaysCurrent) {
    SetRules(R"({"UseMapQuests": true})");
    StoreProfile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    StartToMenu();
    const auto quest = Manager().CurrentLevelsQuests();
    ASSERT_TRUE(quest);
    EXPECT_FALSE(quest->isCompleted());
    // The start of the session is what completes and collects the quest; nobody calls
    // CollectThisQuest for it.
    Flow().FireOnStartSession();
    EXPECT_TRUE(quest->isCollected());
    // The quest is in the completed list and is still the current one, the same object in both
    // places. The balance of 0 shows that this collection pays nothing.
    EXPECT_EQ(Manager().CurrentLevelsQuests(), quest);
    EXPECT_EQ(Manager().CompletedQuest(), QuestList{quest});
    EXPECT_EQ(CurrencyManager::Balance("Money"), 0);
}

TEST_F(QuestManagerTest, WhatIsMissingIsSkippedAfterItsLogLine) {
    StartToMenu();
    // The test plants holes: a null quest, a condition without a parent, a null condition and one
    // built without a type. The calls that follow walk over these lists, and each has to pass the
    // holes by and carry on.
    Manager().ActiveQuests().push_back(nullptr);
    const auto quest = NewQuest({"LEVELS"}, 0);
    quest->Conditions().front()->SetMyParentQuest(nullptr);
    quest->Conditions().push_back(nullptr);
    quest->Conditions().push_back(std::make_shared<QuestCondition_Stars>(ConditionValues{.quest = quest.get()}));
    EXPECT_FALSE(Manager().AddQuest(quest, true));
    Flow().FireOnStartSession();
    Flow().FireOnMenuLevelsSceneLoaded();
    Manager().ForceNextLevelsQuest(false);
    Manager().RebuildAutoChecks();
    EXPECT_FALSE(quest->isCompleted());
    EXPECT_THAT(TracedErrors(), testing::ContainsRegex("ERROR.*QM: No encuentro el tipo de PARAMETRO!"));
}

TEST_F(QuestManagerTest, AReimportTakesTheTablesTargetAndReward) {
    StartToMenu();
    // The target of 99 and the reward of 40 differ from the table's 10 and 100, so the values read
    // afterwards can only come from it. The quest is updated in place, as the test's own pointer
    // sees the change.
    const auto quest = NewQuest({"LEVELS"}, 99);
    Manager().AddQuest(quest, false);
    Manager().Reimport_ActiveQuests();
    EXPECT_EQ(quest->FirstCondition()->Parameter1(), 10);
    EXPECT_EQ(quest->Reward(), 100);
}

}  // namespace
}  // namespace zorvan
