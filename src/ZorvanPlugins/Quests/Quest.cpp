/*
 * Carries a quest from open to completed to collected. The conditions come from the player's quest
 * profile when first asked for; ValidateQuest checks them and raises OnQuestComplete once they
 * allow it. Collect then raises OnQuestCollected, and paying the reward is left to its listener.
 * Both steps set their flag before raising, so a listener that calls back in is stopped by the
 * guard at the top.
 */
#include "ZorvanPlugins/Quests/Quest.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"

namespace zorvan {

Quest_Template::Quest_Template(int id, std::string type, int tileToPlaceAfter, std::string titleKey,
                               std::string descKey, int reward, int questParent, const ConditionList&)
    : id_(id),
      type_(std::move(type)),
      tileToPlaceAfter_(tileToPlaceAfter),
      titleKey_(std::move(titleKey)),
      descKey_(std::move(descKey)),
      reward_(reward),
      questParent_(questParent) {}

Quest_Template::Quest_Template(const Quest_Template& other)
    : Quest_Template(other.id_, other.type_, other.tileToPlaceAfter_, other.titleKey_, other.descKey_, other.reward_,
                     other.questParent_) {
    // The delegated constructor starts both flags at false, so progress has to be copied by hand.
    completed_ = other.completed_;
    collected_ = other.collected_;
}

ConditionList& Quest_Template::Conditions() {
    if (!conditions_) {
        QuestProfile* profile = QuestProfile::OfPlayer();
        // The result is kept even when it is empty, so the profile is asked once per quest object.
        conditions_ = profile ? profile->GetMyListOfConditions(Self()) : ConditionList();
    }
    return *conditions_;
}

void Quest_Template::ValidateQuest() {
    if (completed_ || !ValidateMe()) return;
    completed_ = true;
    Trace::Log("QM: Quest " + type_ + " Completed!");
    // A listener may take the quest out of the last list that holds it.
    const std::shared_ptr<Quest> keptAlive = Self().weak_from_this().lock();
    OnQuestComplete.Raise(Self());
}

// Missing entries and optional conditions count as met, and so does an empty list. With one
// condition completed, one optional and one open, the open one makes the answer false.
bool Quest_Template::ValidateMe() {
    return std::ranges::all_of(Conditions(), [](const auto& condition) {
        return !condition || condition->isCompleted() || condition->isConditionNotRequiredCondition;
    });
}

bool Quest_Template::ArePriorityConditionsCompleted() {
    return std::ranges::all_of(Conditions(), [](const auto& condition) {
        return !condition || condition->isCompleted() || !condition->isConditionHasPriority;
    });
}

void Quest_Template::ResetQuest() {
    completed_ = false;
    for (const auto& condition : Conditions()) {
        if (condition) condition->ResetCondition();
    }
}

void Quest_Template::Collect() {
    // Without a listener the flag stays false, so the reward can still be collected later.
    if (!IsReadyToCollect() || !OnQuestCollected.HasListeners()) return;
    collected_ = true;
    OnQuestCollected.RaiseOnce(Self());
}

void Quest_Template::Fields(JsonFields& field) {
    // The strings are the JSON keys and differ from the member names, so changing one breaks the
    // match with data already written.
    field("isConditionNotRequiredCondition", isConditionNotRequiredCondition);
    field("_ID", id_);
    field("_uniqueID", UniqueID);
    field("_Type", type_);
    field("_TileToPlaceAfter", tileToPlaceAfter_);
    field("_Title_Key", titleKey_);
    field("_Desc_Key", descKey_);
    field("_Reward", reward_);
    field("_QuestParent", questParent_);
    field("_isCompleted", completed_);
    field("_isCollected", collected_);
}

}  // namespace zorvan
