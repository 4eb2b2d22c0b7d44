/*
 * Sets the flags of each condition kind and judges the condition from the parameters of a check.
 * An owned amount takes the reported total as its progress, a kill count adds each report to its
 * progress, and the sword condition stores nothing and follows the reported bool.
 */
#include "ZorvanPlugins/Quests/UnlistedConditionKinds.h"

#include "Engine/Core/Math.h"
#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

void AmountCondition::Fields(JsonFields& field) {
    QuestCondition::Fields(field);
    field("progress", progress);
}

void OwnedAmountCondition::BehaviourParameters() {
    isConditionHasProgress = isConditionValidateOnMenuLevelsLoad = true;
}

bool OwnedAmountCondition::Validate_Condition(const ValidateParameters& parameters) {
    progress = parameters.ParameterInt1;
    return HasReachedTarget(false);
}

void QuestCondition_KillEnemies::BehaviourParameters() {
    isConditionHasProgress = isConditionDontValidateOnAddQuest = true;
}

bool QuestCondition_KillEnemies::Validate_Condition(const ValidateParameters& parameters) {
    // The report is an increment, not a total: reports of 2 and then 3 leave a progress of 5.
    progress = SaturatingAdd(progress, parameters.ParameterInt1);
    return HasReachedTarget(parameters.ParameterInt1 > 0);
}

void QuestCondition_HasSwordEquipped::BehaviourParameters() {
    isConditionHasPriority = isConditionHidden = isConditionRevalidable = isConditionNotRequiredCondition = true;
}

bool QuestCondition_HasSwordEquipped::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) Trace::Log(Type() + " Condition Des-Cumplida");
    return parameters.ParameterBool1;
}

}  // namespace zorvan
