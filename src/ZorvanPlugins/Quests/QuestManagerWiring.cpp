/*
 * Connects conditions and quests to the events that drive them, and disconnects them again. A
 * wired condition is filed by type for checks and resets, put in the auto-check lists, and linked
 * to the app flow's reset events. Its completion goes to the manager and to its quest, and the
 * quest's completion goes back to the manager. Each removal mirrors its addition, so a new link
 * needs both halves.
 */
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {
namespace {

/// The app flow's events at which the condition wants to be reset.
std::vector<Event<>*> ResetEventsOf(const QuestCondition& cond) {
    // Adding and removing both ask here, so the flags must not change in between. Without an app
    // flow the list is empty.
    std::vector<Event<>*> events;
    GameFlow* flow = GameFlow::i();
    // The reset shares its event with the check made before a session finishes.
    if (flow && cond.isConditionResetOnSessionFinish) events.push_back(&flow->OnBeforeSessionFinish);
    if (flow && cond.isConditionResetOnSessionStart) events.push_back(&flow->OnStartSession);
    return events;
}

}  // namespace

void QuestManager_Template::_AddFullQuestToEventsAndListeners(Quest& quest) {
    for (const auto& cond : Present(quest.Conditions())) {
        // A condition that is already completed gets no listeners, and it is not checked by type.
        if (cond->isCompleted()) continue;
        _AddConditionToEvents(*cond);
        _AddListenersToCondition(*cond);
    }
    _AddListenersToQuest(quest);
}

void QuestManager_Template::_AddConditionToEvents(QuestCondition& cond) {
    // The square brackets create the type's event on first use, which is what the contains tests
    // of the checks rely on.
    ValidateEventDicctionary_Conditions[cond.Type()].Add(&cond, &QuestCondition::Validate);
    ResetEventDicctionary_Conditions[cond.Type()].Add(&cond, &QuestCondition::ResetCondition);
}

void QuestManager_Template::_RemoveConditionFromEvents(QuestCondition& cond) {
    ValidateEventDicctionary_Conditions[cond.Type()].RemoveAll(&cond);
    ResetEventDicctionary_Conditions[cond.Type()].RemoveAll(&cond);
}

void QuestManager_Template::_AddListenersToCondition(QuestCondition& cond) {
    for (Event<>* event : ResetEventsOf(cond)) event->Add(&cond, &QuestCondition::ResetCondition);
    AddAutoCheck_Condition(cond);
    // The manager is listed first, so it hears of a condition before it hears of the quest that this completes.
    cond.OnConditionCompleted.Add(this, &QuestManager_Template::ConditionCompleted_Listener);
    if (cond.isConditionRevalidable) {
        cond.OnConditionDecompleted.Add(this, &QuestManager_Template::ConditionDeCompleted_Listener);
    }
    Quest* quest = cond.MyQuest();
    // Without a quest the condition can still be checked and reported to the manager, but nobody
    // validates the quest, so the link must be set before wiring.
    if (!quest) return Trace::LogError("ERROR");
    // Losing a condition makes the quest look again, but ValidateQuest can only complete a quest,
    // so a completion is not taken back.
    if (cond.isConditionRevalidable) cond.OnConditionDecompleted.Add(quest, &Quest::ValidateQuest);
    cond.OnConditionCompleted.Add(quest, &Quest::ValidateQuest);
}

void QuestManager_Template::_RemoveListenersFromCondition(QuestCondition& cond) {
    for (Event<>* event : ResetEventsOf(cond)) event->RemoveAll(&cond);
    RemoveAutoCheck_Condition(cond);
    // Takes away the manager's and the quest's entries and leaves listeners added by others. Both
    // events are covered whatever the flags say, as removing an absent entry changes nothing.
    for (auto* event : {&cond.OnConditionCompleted, &cond.OnConditionDecompleted}) {
        event->RemoveAll(this);
        if (cond.MyQuest()) event->RemoveAll(cond.MyQuest());
    }
}

void QuestManager_Template::Unwire(QuestCondition& cond) {
    _RemoveConditionFromEvents(cond);
    _RemoveListenersFromCondition(cond);
}

void QuestManager_Template::_AddListenersToQuest(Quest& quest) {
    quest.OnQuestComplete.Add(this, &QuestManager_Template::QuestCompleted_Listener);
}

void QuestManager_Template::_RemoveListenersFromQuest(Quest& quest) {
    // Leaves OnQuestCollected alone, since the reward is paid through it after completion.
    quest.OnQuestComplete.RemoveAll(this);
}

void QuestManager_Template::_AddQuestCollectedListener(Quest& quest) {
    quest.OnQuestCollected.Add(this, &QuestManager_Template::QuestCollectedListener);
}

void QuestManager_Template::_RemoveListenersFromAllRevalidableConditionsInQuest(Quest& quest) {
    // Revalidable conditions are not unwired when they complete, so this ends their checks.
    // Clearing both events also drops listeners from outside the manager.
    for (const auto& cond : Present(quest.Conditions())) {
        if (!cond->isConditionRevalidable) continue;
        Unwire(*cond);
        cond->NullOnConditionCompleted();
        cond->NullOnConditionDeCompleted();
    }
}

}  // namespace zorvan
