#pragma once

#include <map>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"

namespace zorvan {

class QuestManager;

/// The settings of the quests module.
struct QuestSettings {
    /// The table's ID of the first quest on the map's path.
    int FirstLevelsMenuQuestID = 1;

    void Fields(JsonFields& field);
};

/// Runs the player's quests: checks their conditions at the app flow's events, moves completed quests to their list,
/// pays for those that are collected, and carries the levels-path quest along the map. None of its wiring is saved.
class QuestManager_Template : public SingletonNonPersistant<QuestManager> {
public:
    using ValidateHandler = UniqueEvent<const ValidateParameters&>;
    using AutoCheckList = std::vector<Handle<QuestCondition>>;

    static constexpr auto prefsPathFromResources = "QuestSettings";
    /// Where the coins of the next collection fly from. Without it none fly.
    static inline Handle<SceneObject> LastQuestButtonClickedByPlayer;

    std::shared_ptr<QuestSettings> settings = std::make_shared<QuestSettings>();
    UniqueEvent<Quest&> OnQuestCollected, OnQuestCompleted;
    UniqueEvent<QuestCondition&> OnConditionCompleted, OnConditionDeCompleted;

    /// Restores the links that a save leaves out, and wires the quests that are under way.
    virtual void Initialize(std::shared_ptr<QuestSettings> QuestSettingsObject);

    /// The player's, as the profile holds them.
    virtual QuestList& ActiveQuests();
    virtual QuestList& CompletedQuest();
    /// Null while the map has no quests.
    virtual std::shared_ptr<Quest> CurrentLevelsQuests();
    virtual void SetActiveQuests(QuestList quests);
    virtual void SetCompletedQuest(QuestList quests);
    virtual void SetCurrentLevelsQuests(std::shared_ptr<Quest> quest);

    virtual bool UseMapQuestsSystem() const;
    int FirstLevelsMenuQuestID() const { return settings->FirstLevelsMenuQuestID; }
    /// The type of the quests on the map's path.
    virtual std::string LevelsQuest() const = 0;
    virtual bool isLevelsQuest(std::string_view type) const { return type == LevelsQuest(); }
    virtual bool isLevelsQuest(const Quest& quest) const { return isLevelsQuest(quest.Type()); }

    /// The type and the id, followed by a random number while a quest of the player has that.
    static std::string GenerateUniqueID(const std::string& type, int id);
    static std::string GenerateUniqueID(const Quest& quest) { return GenerateUniqueID(quest.Type(), quest.ID()); }
    /// It is taken.
    static bool CheckUniqueID(std::string_view s);

    /// From the quest table; null where it has none. Each lookup adds the quest's conditions to the profile.
    virtual std::shared_ptr<Quest> GetQuestFromBBDD(int ID);
    virtual std::shared_ptr<Quest> FirstLevelsMenuQuest();
    virtual std::shared_ptr<Quest> FindNextLevelsQuest(int previousTile);
    virtual QuestList GenerateDefaultListOfQuest();
    /// Gives the active quests the targets and rewards that the table has now.
    virtual void Reimport_ActiveQuests();

    /// Starts an optional quest. True when it was completed on the spot, and so waits to be collected.
    virtual bool AddQuest(std::shared_ptr<Quest> quest, bool DontValidate);
    virtual bool AddQuest(int ID, bool DontValidate) { return AddQuest(GetQuestFromBBDD(ID), DontValidate); }
    virtual void CollectThisQuest(Quest& quest) { quest.Collect(); }
    /// Moves on along the path. Where there is no next quest, the current one stays.
    virtual void NextLevelsQuest();
    virtual void ForceNextLevelsQuest(bool DiscardCurrentQuest);

    /// Empty, after an error, for a type that has no provider. Conditions of such a type are not checked.
    virtual ValidateParameterHandler GetParametersOfType(std::string_view type) = 0;
    virtual void ValidateAllConditions(const std::string& type);
    virtual void ValidateSingleCondition(QuestCondition& cond);
    /// Checks every condition, without their events, and then the quest.
    virtual void ValidateFullQuest(Quest& quest) { ValidateQuietly(quest, false); }
    virtual void ResetAllConditions(const std::string& type);
    virtual void ResetAllQuestConditions(Quest& quest);
    virtual void RebuildAutoChecks();

    /// The checks and the resets of the wired conditions, by type.
    const std::map<std::string, ValidateHandler>& dic() const { return ValidateEventDicctionary_Conditions; }
    const std::map<std::string, UniqueEvent<>>& resetDic() const { return ResetEventDicctionary_Conditions; }
    void NullOnConditionCompleted() { OnConditionCompleted.Clear(); }
    void NullOnConditionDeCompleted() { OnConditionDeCompleted.Clear(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { UnSubscribeMainAutoCheckMethods(); }

protected:
    /// Pays the reward.
    virtual void QuestCollected(Quest& quest) = 0;

    // Restoring, in QuestManagerStart.cpp.
    virtual void FixQuestReference_AllActiveQuests();
    virtual void FixQuestReference_AllCompletedQuests();
    virtual void FixQuestReference_AllCollectableQuests();
    virtual void FixQuestReference_CurrentLevelsQuest();
    virtual void FixQuestReferences(Quest& quest);
    virtual void FixQuestReferencesCollectableQuest(Quest& quest) { _AddQuestCollectedListener(quest); }
    virtual void FixInterfaceOnList(const QuestList& quests);
    virtual void FixInterfaceQuest(Quest* quest);
    virtual void ResolveEventsDictionary();

    // Wiring, in QuestManagerWiring.cpp.
    virtual void _AddFullQuestToEventsAndListeners(Quest& quest);
    virtual void _AddConditionToEvents(QuestCondition& cond);
    virtual void _AddListenersToCondition(QuestCondition& cond);
    virtual void _AddListenersToQuest(Quest& quest);
    virtual void _AddQuestCollectedListener(Quest& quest);
    virtual void _RemoveConditionFromEvents(QuestCondition& cond);
    virtual void _RemoveListenersFromCondition(QuestCondition& cond);
    virtual void _RemoveListenersFromQuest(Quest& quest);
    virtual void _RemoveListenersFromAllRevalidableConditionsInQuest(Quest& quest);
    virtual void _RemoveAllListenersAndEventsFromAQuest(Quest&) {}

    // Automatic checks, in QuestManagerChecks.cpp.
    virtual void SubscribeMainAutoCheckMethods();
    virtual void UnSubscribeMainAutoCheckMethods();
    virtual void FireConditionValidateOnSessionStart() { FireAutoCheck(ConditionValidateOnSessionStart); }
    virtual void FireConditionValidateOnBeforeSessionFinish() { FireAutoCheck(ConditionValidateOnBeforeSessionFinish); }
    virtual void FireConditionValidateOnAfterSessionFinish() { FireAutoCheck(ConditionValidateOnAfterSessionFinish); }
    virtual void FireConditionValidateOnMenuLevels() { FireAutoCheck(ConditionValidateOnMenuLevels); }
    virtual void FireConditionValidateOnMenu() { FireAutoCheck(ConditionValidateOnMenu); }
    virtual void FireAutoCheck(const AutoCheckList& list);
    virtual void AddAutoCheckFullQuest(Quest& quest);
    virtual void AddAutoCheck_Condition(QuestCondition& cond);
    virtual void RemoveAutoCheck_Condition(QuestCondition& cond);

    // Completion and collection, in QuestManagerProgress.cpp.
    virtual void ConditionCompleted_Listener(QuestCondition& cond);
    virtual void ConditionDeCompleted_Listener(QuestCondition& cond);
    virtual void QuestCompleted_Listener(Quest& quest);
    virtual void QuestCollectedListener(Quest& quest);
    virtual void AddNextQuestType(Quest& quest);

private:
    void TurnQuestLightOn();
    void Unwire(QuestCondition& cond);
    /// With `asAdded`, the conditions that do not want a check as their quest is added are left out.
    void ValidateQuietly(Quest& quest, bool asAdded);
    /// The lists that the condition's flags ask for.
    std::vector<AutoCheckList*> AutoCheckListsOf(const QuestCondition& cond);
    /// Calls `visit` with each event of the app flow and the check that answers it.
    void ForEachFlowEvent(auto visit);

    std::map<std::string, ValidateHandler> ValidateEventDicctionary_Conditions;
    std::map<std::string, UniqueEvent<>> ResetEventDicctionary_Conditions;
    AutoCheckList ConditionValidateOnSessionStart, ConditionValidateOnBeforeSessionFinish,
        ConditionValidateOnAfterSessionFinish, ConditionValidateOnMenuLevels, ConditionValidateOnMenu;
};

}  // namespace zorvan
