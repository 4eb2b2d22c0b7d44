/*
 * Checks the quest records by themselves, without a started game: how each kind of condition
 * counts, what holds a quest back and what survives a save. The fixture supplies a GameFlow with a
 * new Profile, and AddQuest puts quests straight into the active list without going through the
 * manager. No listeners are connected that way, so a test that needs one adds it itself.
 * SaveAndLoad replaces the player's quest records by their copy read back from JSON, so quests and
 * conditions must be fetched again after it.
 */
#include <nlohmann/json.hpp>

#include "Engine/Json/JsonFields.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Quests/ConditionKinds.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"
#include "ZorvanPlugins/Quests/UnlistedConditionKinds.h"

namespace zorvan {
namespace {

using testing::ElementsAre;

const ValidateParameters Won{.ParameterBool1 = true}, Lost{};

class QuestRecordTest : public EngineTest {
protected:
    QuestRecordTest() { SceneObject::Create("Flow").Add<GameFlow>().Profile = std::make_shared<Profile>(); }

    static QuestProfile& Quests() { return *QuestProfile::OfPlayer(); }

    /// An active quest with a condition of each type.
    static Quest& AddQuest(std::initializer_list<const char*> types, int target) {
        const auto quest = std::make_shared<Quest>(7, "OPTIONAL", 10, "", "", 40, 0);
        quest->UniqueID = QuestManager::GenerateUniqueID(*quest);
        for (const char* type : types) {
            QuestProfile::AddCondition(type)->SET_QuestCondition(1, quest->UniqueID, type, quest.get(), "", "", target,
                                                                 0);
        }
        // The list shares ownership, so the reference stays good after the local pointer is gone.
        return *Quests().ActiveQuestList().emplace_back(quest);
    }

    static void SaveAndLoad() { Quests() = *FromJson<QuestProfile>(ToJson(Quests())); }
    // The clock is moved in seconds.
    void PassHours(double hours) { driver->JumpClock(hours * 3600); }
};

TEST_F(QuestRecordTest, EachKindCountsInItsOwnWay) {
    // Every row has a target of 2. LEVELS takes its number only from a check whose flag is set, so
    // the 5 is ignored. TILE keeps 30 without being met, as its flag decides and not the number.
    // HINT counts any check but stops at the target. SHARE is met with a count of 0. FLASH and
    // RUSH do not count a loss, and PLAY counts two checks at the same moment once.
    const struct {
        const char* type;
        std::vector<ValidateParameters> checks;
        int count;
        bool met;
    } cases[] = {
        {"LEVELS", {{.ParameterInt1 = 1, .ParameterBool1 = true}, {.ParameterInt1 = 5}}, 1, false},
        {"LEVELS", {{.ParameterInt1 = 2, .ParameterBool1 = true}}, 2, true},
        {"TILE", {{.ParameterInt1 = 30}}, 30, false},
        {"TILE", {{.ParameterInt1 = 30, .ParameterBool1 = true}}, 30, true},
        {"HINT", {Lost, Lost, Lost}, 2, true},
        {"SHARE", {Won}, 0, true},
        {"FLASH", {Won, Lost}, 1, false},
        {"RUSH", {Won, Lost}, 1, false},
        {"PLAY", {Lost, Lost}, 1, false},
    };
    for (const auto& [type, checks, count, met] : cases) {
        QuestCondition& condition = *AddQuest({type}, 2).Conditions().at(0);
        for (const ValidateParameters& parameters : checks) condition.Validate(parameters);
        EXPECT_EQ(condition.GetIntCurrent(), count) << type;
        EXPECT_EQ(condition.isCompleted(), met) << type;
    }
    // Type names are matched by case, and an unknown one gives null.
    EXPECT_EQ(QuestProfile::AddCondition("levels"), nullptr);
}

TEST_F(QuestRecordTest, AnOwnedAmountIsReplacedByEachCheckAndKillsAddUp) {
    QuestCondition_Money money({.parameter1 = 5});
    QuestCondition_KillEnemies kills({.parameter1 = 5});
    // Money holds the latest amount, 3, which is short of 5. Kills add up to 2 + 3 = 5 and are
    // met.
    for (const int amount : {2, 3}) {
        money.ValidateNoEvent({.ParameterInt1 = amount});
        kills.ValidateNoEvent({.ParameterInt1 = amount});
    }
    EXPECT_FALSE(money.isCompleted());
    // A reset leaves the owned amount at 3, since it is a state and not a tally. The kills go back
    // to 0 but stay completed.
    money.ResetCondition();
    kills.ResetCondition();
    EXPECT_EQ(money.GetIntCurrent(), 3);
    EXPECT_EQ(kills.GetIntCurrent(), 0);
    EXPECT_TRUE(kills.isCompleted());
}

TEST_F(QuestRecordTest, PlayCountsDaysAndRushForgetsWinsOlderThanOne) {
    const ConditionList conditions = AddQuest({"PLAY", "RUSH"}, 3).Conditions();
    // These are steps, not times: the checks fall at hours 0, 23 and 25. At hour 25 the first win
    // is more than a day old, so RUSH keeps those of hours 23 and 25. PLAY also ends at 2, though
    // it was checked three times.
    for (const int hours : {0, 23, 2}) {
        PassHours(hours);
        for (const auto& condition : conditions) condition->Validate(Won);
    }
    EXPECT_EQ(conditions[0]->GetIntCurrent(), 2);
    EXPECT_EQ(conditions[1]->GetIntCurrent(), 2);
}

TEST_F(QuestRecordTest, APriorityConditionHoldsTheOthersBackAndAQuestPaysOnce) {
    Quest& quest = AddQuest({"SHOP"}, 1);
    QuestCondition& shop = *quest.Conditions().front();
    QuestCondition& sword = *quest.Conditions().emplace_back(std::make_shared<QuestCondition_HasSwordEquipped>());
    // Connected by hand, and for the shop only: the sword's completion does not make the quest
    // look at its conditions.
    shop.OnConditionCompleted.Add(&quest, &Quest::ValidateQuest);
    shop.Validate(Won);
    EXPECT_FALSE(quest.isCompleted());
    sword.Validate(Won);
    // The shop has to be checked again, because its first check came while the priority condition
    // was unmet and completed nothing.
    shop.Validate(Won);
    ASSERT_TRUE(quest.isCompleted());

    quest.Collect();
    // Without a listener there is nobody to hand the reward to, so the quest stays collectable and
    // the reward is not lost.
    EXPECT_FALSE(quest.isCollected()) << "nobody was there to pay";
    int paid = 0;
    quest.OnQuestCollected.Add(Nobody, [&paid](Quest& collected) { paid += collected.Reward(); });
    quest.Collect();
    // The second call finds the quest collected; 40 is paid, not 80.
    quest.Collect();
    EXPECT_EQ(paid, 40);
}

TEST_F(QuestRecordTest, ASaveKeepsEachQuestsConditionsWithTheirFlags) {
    AddQuest({"RUSH", "LEVELS", "TILE", "LEVELS", "PLAY"}, 3).Conditions().front()->isConditionHasProgress = false;
    // A second quest, so that loading has to give each condition back to its own quest; HINT must
    // not turn up in the first one's list.
    AddQuest({"HINT"}, 3);
    SaveAndLoad();

    const ConditionList& conditions = Quests().ActiveQuestList().front()->Conditions();
    std::vector<std::string> types;
    for (const auto& condition : conditions) types.push_back(condition->Type());
    // The conditions come back grouped by kind, not in the order given to AddQuest, so a position
    // in that call is no index into the loaded list.
    EXPECT_THAT(types, ElementsAre("LEVELS", "LEVELS", "TILE", "PLAY", "RUSH"));
    EXPECT_FALSE(conditions[0]->isConditionHasProgress);
    EXPECT_TRUE(conditions[1]->isConditionHasProgress);

    // Having no current quest is saved as an object with the ID 0, and that must load as null, not
    // as an empty quest.
    EXPECT_EQ(Json::parse(ToJson(Quests()))["_CurrentLevelsQuest"]["_ID"], 0);
    EXPECT_EQ(Quests().CurrentLevelsQuest(), nullptr);
}

TEST_F(QuestRecordTest, WinsOfTheFreshRushCopyReachTheSave) {
    const auto rush = AddQuest({"RUSH"}, 3).Conditions().front();
    rush->Validate(Won);
    // The win goes to the object that FixInterfaces returns and not to the one in the list. Both
    // wins must reach the save, 1 + 1 = 2.
    Quests().FixInterfaces(rush)->Validate(Won);
    SaveAndLoad();
    EXPECT_EQ(Quests().ActiveQuestList().front()->Conditions().at(0)->GetIntCurrent(), 2);
}

TEST_F(QuestRecordTest, AUniqueIdIsFoundWhenEveryDrawIsTaken) {
    EXPECT_EQ(AddQuest({}, 0).UniqueID, "OPTIONAL7");
    // Takes the plain name with every number from 1 to 999 added. The holders are completed
    // quests, so these count as taken just like active ones.
    for (int draw = 1; draw <= 999; ++draw) {
        Quests().CompletedQuestList().emplace_back(std::make_shared<Quest>())->UniqueID =
            "OPTIONAL7" + std::to_string(draw);
    }
    // False means that no quest holds the ID, so one was found outside the names filled in above.
    EXPECT_FALSE(QuestManager::CheckUniqueID(QuestManager::GenerateUniqueID("OPTIONAL", 7)));
}

}  // namespace
}  // namespace zorvan
