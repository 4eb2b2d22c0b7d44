/*
 * Runs the checks of a single condition and reports their outcome. Validate applies the guards,
 * lets the kind's Validate_Condition decide through Check, and raises the completed or decompleted
 * event, which the quest and the manager listen to. ValidateNoEvent takes the same decision
 * without guards or those events, so its caller must validate the quest afterwards.
 * Validate_NoParameter first fetches the game's figures from the quest manager.
 */
#include "ZorvanPlugins/Quests/QuestCondition.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {

void ConditionBehaviour::Fields(JsonFields& field) {
    field("isConditionNotRequiredCondition", isConditionNotRequiredCondition);
    field("isConditionResetOnSessionStart", isConditionResetOnSessionStart);
    field("isConditionResetOnSessionFinish", isConditionResetOnSessionFinish);
    field("isConditionValidateOnSessionStart", isConditionValidateOnSessionStart);
    field("isConditionValidateOnBeforeSessionFinish", isConditionValidateOnBeforeSessionFinish);
    field("isConditionValidateOnAfterSessionFinish", isConditionValidateOnAfterSessionFinish);
    field("isConditionValidateOnMenuLevelsLoad", isConditionValidateOnMenuLevelsLoad);
    field("isConditionValidateOnMenuLoad", isConditionValidateOnMenuLoad);
    field("isConditionHidden", isConditionHidden);
    field("isConditionHasPriority", isConditionHasPriority);
    field("isConditionDontValidateOnAddQuest", isConditionDontValidateOnAddQuest);
    field("isConditionRevalidable", isConditionRevalidable);
    field("isConditionHasProgress", isConditionHasProgress);
    field("isConditionHasInterface", isConditionHasInterface);
}

void QuestCondition_Template::SET_QuestCondition(int id, std::string uniqueID, std::string type, Quest* quest,
                                                 std::string titlekey, std::string desckey, int parameter1,
                                                 int parameter2) {
    UniqueID = std::move(uniqueID);
    // The braces fill ConditionValues by position, so a change to its member order must be
    // repeated here. Completion is left as it was.
    values_ = {id, std::move(type), quest, std::move(titlekey), std::move(desckey), parameter1, parameter2};
}

void QuestCondition_Template::_Re_Set_Parameters(int par1, int par2) {
    values_.parameter1 = par1;
    values_.parameter2 = par2;
}

void QuestCondition_Template::Validate(const ValidateParameters& parameters) {
    Trace::LogFormat("QM: Validando Condición => {0}({1})", Type(), ID());
    if (completed_ && !isConditionRevalidable) return;
    // An ordinary condition waits until the quest's priority conditions are completed, and without
    // a quest it is not checked at all. A priority condition skips this test, or it would wait for
    // itself.
    if (!isConditionHasPriority && !(MyQuest() && MyQuest()->ArePriorityConditionsCompleted())) return;
    // The result is stored before the event goes out, because the quest's listener reads
    // isCompleted. An event follows each check that gets this far, even when the result has not
    // changed.
    completed_ = Check(parameters);
    (completed_ ? OnConditionCompleted : OnConditionDecompleted).Raise(Self());
}

void QuestCondition_Template::ValidateNoEvent(const ValidateParameters& parameters) {
    if (!completed_) completed_ = Check(parameters);
}

void QuestCondition_Template::Validate_NoParameter() {
    QuestManager_Template* manager = QuestManager_Template::i();
    if (!manager) return;
    // The provider is empty for a type the manager does not know, and calling an empty
    // std::function would throw.
    if (const ValidateParameterHandler provider = manager->GetParametersOfType(Type())) Validate(provider());
}

bool QuestCondition_Template::Check(const ValidateParameters& parameters) {
    const bool met = Validate_Condition(parameters);
    if (met) Trace::Log(Type() + " Condition Cumplida");
    return met;
}

void QuestCondition_Template::Fields(JsonFields& field) {
    ConditionBehaviour::Fields(field);
    // The link to the quest is not among the fields, so the manager sets it again at start through
    // SetMyParentQuest.
    field("_ID", values_.id);
    field("_uniqueID", UniqueID);
    field("_Type", values_.type);
    field("_Title_Key", values_.titleKey);
    field("_Desc_Key", values_.descKey);
    field("_Parameter1", values_.parameter1);
    field("_Parameter2", values_.parameter2);
    field("_isCompleted", completed_);
}

bool QuestCondition::HasReachedTarget(bool moved) {
    // With a target of 5, a counter that moved to 3 reports progress and returns false; at 5 it
    // returns true without a progress event, as completion is announced by Validate.
    if (GetIntCurrent() >= Parameter1()) return true;
    if (moved) FireOnProgressChange();
    return false;
}

}  // namespace zorvan
