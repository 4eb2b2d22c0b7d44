/*
 * Stores the player's quests and the conditions that belong to them, and fills in missing quests
 * when they are first asked for. Defaults come from the quest manager, whose own accessors lead
 * back to this profile. Conditions live in one list per kind, and a quest's conditions are
 * gathered from those lists by comparing UniqueID. The gathered pointers share their objects with
 * the lists, so progress made on them is what gets saved.
 */
#include "ZorvanPlugins/Quests/QuestProfile.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Quests/ConditionKinds.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {

bool QuestProfile_Template::HasLevelsQuest() const {
    // A save writes a missing quest as one of ID 0.
    return currentLevelsQuest_ && currentLevelsQuest_->ID() != 0;
}

const std::shared_ptr<Quest>& QuestProfile_Template::CurrentLevelsQuest() {
    QuestManager_Template* manager = QuestManager_Template::i();
    // A placeholder of ID 0 is replaced here as well as a null. While the manager has no first
    // quest to give, the result stays null and each call asks again.
    if (!HasLevelsQuest()) currentLevelsQuest_ = manager ? manager->FirstLevelsMenuQuest() : nullptr;
    return currentLevelsQuest_;
}

QuestList& QuestProfile_Template::ActiveQuestList() {
    QuestManager_Template* manager = QuestManager_Template::i();
    // Only a list that was never set gets the defaults. One that the player has emptied is set, so
    // it stays empty and the starting quests do not come back.
    if (!activeQuests_) activeQuests_ = manager ? manager->GenerateDefaultListOfQuest() : QuestList();
    return *activeQuests_;
}

QuestList& QuestProfile_Template::CompletedQuestList() {
    return completedQuests_;
}

bool QuestProfile_Template::HasQuest(std::string_view uniqueID) const {
    const auto matches = [uniqueID](const std::shared_ptr<Quest>& quest) {
        return quest && quest->UniqueID == uniqueID;
    };
    // Reads the members directly instead of calling the accessors, so asking about an ID neither
    // builds the default list nor fetches the first path quest.
    return (activeQuests_ && std::ranges::any_of(*activeQuests_, matches)) ||
           std::ranges::any_of(completedQuests_, matches) || (HasLevelsQuest() && matches(currentLevelsQuest_));
}

void QuestProfile_Template::Fields(JsonFields& field) {
    field("_CurrentLevelsQuest", currentLevelsQuest_);
    field("_ActiveQuestList", activeQuests_);
    field("_CompletedQuestList", completedQuests_);
}

// The order of these lines is the order of the conditions in GetMyListOfConditions: a TILE
// condition comes before a SHOP one, whichever was added first. The keys are compared exactly, in
// capitals.
void QuestProfile::ForEachKind(auto visit) {
    visit("LEVELS", list_levels);
    visit("TILE", list_tile);
    visit("HINT", list_hint);
    visit("SHARE", list_share);
    visit("SHOP", list_shop);
    visit("PLAY", list_play);
    visit("RUSH", list_rush);
    visit("FLASH", list_flash);
    visit("SUPERFLASH", list_superflash);
    visit("HIDDEN", list_hidden);
}

QuestProfile* QuestProfile::OfPlayer() {
    return GameFlow::i() && GameFlow::i()->Profile ? &GameFlow::i()->Profile->Quests : nullptr;
}

std::shared_ptr<QuestCondition> QuestProfile::AddCondition(std::string_view type) {
    if (!OfPlayer()) return nullptr;
    std::shared_ptr<QuestCondition> added;
    OfPlayer()->ForEachKind([&]<class Kind>(std::string_view key, List<Kind>& list) {
        // The keys differ from one another, so at most one list takes a new condition. The caller
        // shares the object with that list and still has to give it the quest's UniqueID, or
        // AddIfValid will not match it to the quest.
        if (key == type) added = list.emplace_back(std::make_shared<Kind>());
    });
    return added;
}

void QuestProfile::AddIfValid(const Quest& quest, std::shared_ptr<QuestCondition> condition, ConditionList& result) {
    if (condition && condition->UniqueID == quest.UniqueID) result.push_back(std::move(condition));
}

ConditionList QuestProfile::GetMyListOfConditions(const Quest& quest) {
    ConditionList conditions;
    ForEachKind([&](std::string_view, const auto& list) {
        for (const auto& condition : list) AddIfValid(quest, condition, conditions);
    });
    return conditions;
}

std::shared_ptr<QuestCondition> QuestProfile::FixInterfaces(std::shared_ptr<QuestCondition> condition) {
    // The cast gives null for any other kind and for a null condition, and both are handed back
    // unchanged.
    const auto rush = std::dynamic_pointer_cast<QuestCondition_Rush>(condition);
    if (!rush) return condition;
    const auto copy = std::make_shared<QuestCondition_Rush>(*rush);
    // The copy is the one that counts wins from now on, so it has to be the one that is saved.
    if (const auto saved = std::ranges::find(list_rush, rush); saved != list_rush.end()) {
        // GetMyListOfConditions finds the quest's conditions by this ID, so the copy must carry it
        // before it takes the old one's place.
        copy->UniqueID = rush->UniqueID;
        *saved = copy;
    }
    return copy;
}

void QuestProfile::Fields(JsonFields& field) {
    // The base function is not virtual and is hidden by this one, so it has to be called by name
    // for the quests themselves to be included.
    QuestProfile_Template::Fields(field);
    field("list_flash", list_flash);
    field("list_share", list_share);
    field("list_hidden", list_hidden);
    field("list_hint", list_hint);
    field("list_levels", list_levels);
    field("list_play", list_play);
    field("list_superflash", list_superflash);
    field("list_rush", list_rush);
    field("list_shop", list_shop);
    field("list_tile", list_tile);
}

}  // namespace zorvan
