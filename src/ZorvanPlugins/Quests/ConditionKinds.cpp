/*
 * Decides when counted quest conditions are met. `BehaviourParameters`, which the constructors
 * call, sets the flags that describe a condition. `Validate_Condition` brings the progress up to
 * date from its parameters or the clock, and asks `HasReachedTarget` for the result. The progress
 * is a counter, except in `QuestCondition_Rush`, where it is the length of a list of win times;
 * `Fields` stores it along with the base condition's own fields.
 */
#include "ZorvanPlugins/Quests/ConditionKinds.h"

#include "Engine/Core/Math.h"
#include "Engine/Json/JsonFields.h"

namespace zorvan {
namespace {

// Counts from 1: on 1 February, 31 whole days have passed since New Year, which gives 32. New Year
// is made with the moment's own kind, so that both ends of the subtraction are on the same clock.
int DayOfYear(Moment moment) {
    const Moment newYear = *Moment::FromCalendar({.year = moment.Calendar().year}, moment.Kind());
    return (moment - newYear).Days() + 1;
}

}  // namespace

void CountedCondition::ResetCondition() {
    QuestCondition::ResetCondition();
    CurrentProgress = 0;
}

void CountedCondition::Fields(JsonFields& field) {
    QuestCondition::Fields(field);
    field("CurrentProgress", CurrentProgress);
}

void QuestCondition_Levels::BehaviourParameters() {
    isConditionHasProgress = isConditionValidateOnSessionStart = true;
}

bool QuestCondition_Levels::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) return false;
    // The parameter replaces the counter and is not added to it, so it has to carry the total so
    // far.
    CurrentProgress = parameters.ParameterInt1;
    return HasReachedTarget(true);
}

void QuestCondition_Tile::BehaviourParameters() {
    isConditionHasProgress = isConditionValidateOnBeforeSessionFinish = true;
}

bool QuestCondition_Tile::Validate_Condition(const ValidateParameters& parameters) {
    // The counter follows every check, even one whose `ParameterBool1` is false; the flag only
    // decides whether the condition can be met.
    CurrentProgress = parameters.ParameterInt1;
    return HasReachedTarget(false) && parameters.ParameterBool1;
}

void QuestCondition_Play::BehaviourParameters() {
    isConditionHasProgress = isConditionValidateOnMenuLoad = true;
}

bool QuestCondition_Play::Validate_Condition(const ValidateParameters&) {
    const int today = DayOfYear(Moment::Now());
    // The comparison adds 1 on a new day and 0 on the day already noted: checks on days 40, 40 and
    // 41 give 1, 1 and 2. The starting value of -1 matches no day, so the first check counts.
    CurrentProgress = SaturatingAdd(CurrentProgress, LastDayOfTheYearPlayed != today);
    if (CurrentProgress < Parameter1()) LastDayOfTheYearPlayed = today;
    return HasReachedTarget(true);
}

void QuestCondition_Play::Fields(JsonFields& field) {
    CountedCondition::Fields(field);
    field("LastDayOfTheYearPlayed", LastDayOfTheYearPlayed);
}

void QuestCondition_Hint::BehaviourParameters() {
    isConditionHasProgress = true;
}

bool QuestCondition_Hint::Validate_Condition(const ValidateParameters&) {
    CurrentProgress = SaturatingAdd(CurrentProgress, 1);
    return HasReachedTarget(false);
}

void QuestCondition_Rush::BehaviourParameters() {
    isConditionHasProgress = isConditionHasInterface = isConditionValidateOnBeforeSessionFinish = true;
}

bool QuestCondition_Rush::Validate_Condition(const ValidateParameters& parameters) {
    if (!parameters.ParameterBool1) return false;
    const Moment now = Moment::Now();
    // A win exactly 24 hours old is dropped. At 10:00, a win from 09:00 yesterday goes and one
    // from 15:00 yesterday stays, which makes 2 with the new one.
    std::erase_if(HoraDeNivelesPasados, [now](Moment win) { return now - win >= Duration::FromDays(1); });
    HoraDeNivelesPasados.push_back(now);
    return HasReachedTarget(true);
}

void QuestCondition_Rush::ResetCondition() {
    QuestCondition::ResetCondition();
    HoraDeNivelesPasados.clear();
}

void QuestCondition_Rush::Fields(JsonFields& field) {
    QuestCondition::Fields(field);
    std::vector<std::int64_t> stored;
    // Moments are stored as 64-bit numbers. The list is filled here for a write, and after a read
    // the wins are rebuilt from it.
    for (const Moment win : HoraDeNivelesPasados) stored.push_back(win.ToBinary());
    field("_horasLong", stored);
    if (!field.IsReading()) return;
    HoraDeNivelesPasados.clear();
    for (const std::int64_t win : stored) HoraDeNivelesPasados.push_back(Moment::FromBinary(win));
}

// Final because the constructor calls it: a virtual call made there reaches this version, and
// never one from a derived class.
void RepeatedCondition::BehaviourParameters() {
    isConditionHasProgress = isConditionDontValidateOnAddQuest = true;
}

bool RepeatedCondition::Validate_Condition(const ValidateParameters& parameters) {
    // The flag counts as 1 or 0, so a check that says it did not happen leaves the counter as it
    // was.
    CurrentProgress = SaturatingAdd(CurrentProgress, parameters.ParameterBool1);
    return HasReachedTarget(parameters.ParameterBool1);
}

}  // namespace zorvan
