/*
 * Decides when conditions are checked and feeds them their figures. Events of the app flow call
 * the manager's Fire methods, and the auto-check lists hold the conditions that want a check at
 * each of those moments. FireAutoCheck reduces a list to its types, and ValidateAllConditions
 * raises the event filed under each type. ValidateQuietly is the direct way for a single quest,
 * used when one is added.
 */
#include <algorithm>

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {

// Keeps the pairs of event and method in one place, so subscribing and unsubscribing cover the
// same ones. GameFlow is dereferenced unchecked, so callers test for it first.
void QuestManager_Template::ForEachFlowEvent(auto visit) {
    using Self = QuestManager_Template;
    GameFlow& flow = *GameFlow::i();
    visit(flow.OnStartSession, &Self::FireConditionValidateOnSessionStart);
    visit(flow.OnBeforeSessionFinish, &Self::FireConditionValidateOnBeforeSessionFinish);
    visit(flow.OnMenuSceneLoaded, &Self::FireConditionValidateOnMenu);
    visit(flow.OnMenuLevelsSceneLoaded, &Self::FireConditionValidateOnMenuLevels);
    visit(flow.OnAfterSessionFinish, &Self::FireConditionValidateOnAfterSessionFinish);
}

void QuestManager_Template::SubscribeMainAutoCheckMethods() {
    if (GameFlow::i()) ForEachFlowEvent([this](Event<>& event, auto check) { event.Add(this, check); });
}

void QuestManager_Template::UnSubscribeMainAutoCheckMethods() {
    if (!GameFlow::isInstaceNull()) ForEachFlowEvent([this](Event<>& event, auto check) { event.Remove(this, check); });
}

// The lists are worked out from the flags at each call. The flags must therefore be the same on
// removal as on adding, or an entry stays behind. A condition with two of these flags is in two
// lists.
auto QuestManager_Template::AutoCheckListsOf(const QuestCondition& cond) -> std::vector<AutoCheckList*> {
    std::vector<AutoCheckList*> lists;
    if (cond.isConditionValidateOnMenuLevelsLoad) lists.push_back(&ConditionValidateOnMenuLevels);
    if (cond.isConditionValidateOnBeforeSessionFinish) lists.push_back(&ConditionValidateOnBeforeSessionFinish);
    if (cond.isConditionValidateOnSessionStart) lists.push_back(&ConditionValidateOnSessionStart);
    if (cond.isConditionValidateOnAfterSessionFinish) lists.push_back(&ConditionValidateOnAfterSessionFinish);
    if (cond.isConditionValidateOnMenuLoad) lists.push_back(&ConditionValidateOnMenu);
    return lists;
}

void QuestManager_Template::AddAutoCheck_Condition(QuestCondition& cond) {
    for (AutoCheckList* list : AutoCheckListsOf(cond)) list->emplace_back(cond);
}

void QuestManager_Template::RemoveAutoCheck_Condition(QuestCondition& cond) {
    for (AutoCheckList* list : AutoCheckListsOf(cond)) {
        // Takes out one entry per list, so a condition added twice needs two removals.
        const auto listed = std::find(list->begin(), list->end(), &cond);
        if (listed != list->end()) list->erase(listed);
    }
}

void QuestManager_Template::AddAutoCheckFullQuest(Quest& quest) {
    for (const auto& cond : Present(quest.Conditions())) {
        // Completed conditions are left out, even those that can be revalidated.
        if (!cond->isCompleted()) AddAutoCheck_Condition(*cond);
    }
}

void QuestManager_Template::RebuildAutoChecks() {
    for (const auto& quest : Present(ActiveQuests())) AddAutoCheckFullQuest(*quest);
}

void QuestManager_Template::FireAutoCheck(const AutoCheckList& list) {
    // The checks change the list, so its types are gathered first.
    std::vector<std::string> types;
    for (const auto& cond : list) {
        // Each type is kept once, since one raise serves all its listeners: a list of TILE, TILE,
        // PLAY gives two raises, not three. Handles whose condition is gone are skipped.
        if (cond && std::ranges::count(types, cond->Type()) == 0) types.push_back(cond->Type());
    }
    for (const std::string& type : types) ValidateAllConditions(type);
}

void QuestManager_Template::ValidateAllConditions(const std::string& type) {
    const ValidateParameterHandler provider = GetParametersOfType(type);
    // The figures are read once and shared by the listeners of the type, including conditions that
    // are not in the list that set this off. The contains test is needed because at() throws for a
    // missing key.
    if (provider && dic().contains(type)) dic().at(type).Raise(provider());
}

void QuestManager_Template::ValidateSingleCondition(QuestCondition& cond) {
    if (const ValidateParameterHandler provider = GetParametersOfType(cond.Type())) cond.Validate(provider());
}

// Checks the conditions without their events, then asks the quest once. Conditions that are all
// met already thus lead to one completion instead of a chain of condition events.
void QuestManager_Template::ValidateQuietly(Quest& quest, bool asAdded) {
    for (const auto& cond : Present(quest.Conditions())) {
        // Such a condition stays open for now and waits for a later check.
        if (asAdded && cond->isConditionDontValidateOnAddQuest) continue;
        if (const ValidateParameterHandler provider = GetParametersOfType(cond->Type())) {
            cond->ValidateNoEvent(provider());
        }
    }
    // Nothing above told the quest of a change, so without this call it would stay open with its
    // conditions met.
    quest.ValidateQuest();
}

void QuestManager_Template::ResetAllConditions(const std::string& type) {
    if (resetDic().contains(type)) resetDic().at(type).Raise();
}

void QuestManager_Template::ResetAllQuestConditions(Quest& quest) {
    // Clears the conditions alone; the quest's own completed flag is untouched.
    for (const auto& cond : Present(quest.Conditions())) cond->ResetCondition();
}

}  // namespace zorvan
