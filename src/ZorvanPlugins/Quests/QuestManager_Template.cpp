/*
 * Answers for the current player's quests and looks quests up in the table. The list accessors and
 * setters hold nothing themselves: they go through QuestsAtHand to the profile, which may in turn
 * ask this class for the default list or the first path quest when it has none stored. Table
 * lookups go to DBReader_Template. Reimporting combines both sides, reading each active quest's
 * row again and copying its figures into the stored quest.
 */
#include "ZorvanPlugins/Quests/QuestManager_Template.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {
namespace {

/// Until there is a player, the quests of nobody.
QuestProfile& QuestsAtHand() {
    // Shared by all calls made without a player. Once there is a player, calls go to the player's
    // profile, and what was put here is not carried over.
    static QuestProfile nobodys;
    QuestProfile* players = QuestProfile::OfPlayer();
    return players ? *players : nobodys;
}

}  // namespace

void QuestSettings::Fields(JsonFields& field) {
    field("FirstLevelsMenuQuestID", FirstLevelsMenuQuestID);
}

QuestList& QuestManager_Template::ActiveQuests() {
    return QuestsAtHand().ActiveQuestList();
}

QuestList& QuestManager_Template::CompletedQuest() {
    return QuestsAtHand().CompletedQuestList();
}

std::shared_ptr<Quest> QuestManager_Template::CurrentLevelsQuests() {
    return QuestsAtHand().CurrentLevelsQuest();
}

void QuestManager_Template::SetActiveQuests(QuestList quests) {
    QuestsAtHand().SetActiveQuestList(std::move(quests));
}

void QuestManager_Template::SetCompletedQuest(QuestList quests) {
    QuestsAtHand().SetCompletedQuestList(std::move(quests));
}

void QuestManager_Template::SetCurrentLevelsQuests(std::shared_ptr<Quest> quest) {
    QuestsAtHand().SetCurrentLevelsQuest(std::move(quest));
}

bool QuestManager_Template::UseMapQuestsSystem() const {
    // Without an app flow the path quests count as switched on, so FirstLevelsMenuQuest still asks
    // the table.
    return !GameFlow::i() || GameFlow::i()->GB_UseMapQuests();
}

std::string QuestManager_Template::GenerateUniqueID(const std::string& type, int id) {
    constexpr int Draws = 999;
    const std::string base = type + std::to_string(id);
    // The plain form is tried first and kept if free: type "TILE" and id 7 give "TILE7". If that
    // is taken, a draw of 42 gives "TILE742". The number always follows `base`, so suffixes do not
    // pile up over failed attempts.
    std::string candidate = base;
    // The draws could all be taken; counting on beyond them must find a free one.
    for (int attempt = 1; CheckUniqueID(candidate); ++attempt) {
        candidate = base + std::to_string(attempt <= Draws ? Random::Range(1, Draws + 1) : attempt);
    }
    return candidate;
}

bool QuestManager_Template::CheckUniqueID(std::string_view s) {
    const QuestProfile* profile = QuestProfile::OfPlayer();
    // Without a player nothing is taken, so GenerateUniqueID then returns the plain type and id.
    return profile && profile->HasQuest(s);
}

QuestList QuestManager_Template::GenerateDefaultListOfQuest() {
    return DBReader_Template::GetAllStartingNonLevelsMenuQuestList(LevelsQuest());
}

std::shared_ptr<Quest> QuestManager_Template::GetQuestFromBBDD(int ID) {
    return DBReader_Template::GetQuestByID(ID);
}

std::shared_ptr<Quest> QuestManager_Template::FirstLevelsMenuQuest() {
    return UseMapQuestsSystem() ? DBReader_Template::GetQuestByID(FirstLevelsMenuQuestID()) : nullptr;
}

std::shared_ptr<Quest> QuestManager_Template::FindNextLevelsQuest(int previousTile) {
    return DBReader_Template::GetNextLevelsQuest(previousTile);
}

void QuestManager_Template::Reimport_ActiveQuests() {
    for (const auto& quest : Present(ActiveQuests())) {
        const std::shared_ptr<Quest> fresh = GetQuestFromBBDD(quest->ID());
        // A quest that the table no longer has keeps its old targets and reward.
        if (!fresh) continue;
        const ConditionList &from = fresh->Conditions(), &to = quest->Conditions();
        // Conditions are paired by position, not by type or ID, and the shorter list sets the
        // limit: with three in the table and two in the quest, the first two are updated and the
        // third is not added.
        for (std::size_t at = 0; at < std::min(from.size(), to.size()); ++at) {
            if (from[at] && to[at]) to[at]->_Re_Set_Parameters(from[at]->Parameter1(), from[at]->Parameter2());
        }
        quest->_Re_SetReward(fresh->Reward());
    }
}

}  // namespace zorvan
