/*
 * Brings the quest manager to life and repairs what a load leaves open. OnWake ties it to the app
 * flow's events, and Initialize, called with the settings, restores the links from conditions to
 * quests, replaces the conditions that need a fresh copy, and wires the result. The same quest
 * objects pass through each step, so the order in Initialize matters.
 */
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {

void QuestManager_Template::OnWake() {
    SingletonNonPersistant::OnWake();
    // GameFlow must exist by now, because subscribing does nothing without it.
    SubscribeMainAutoCheckMethods();
}

void QuestManager_Template::OnEnable() {
    OnQuestCompleted.Add(this, &QuestManager_Template::TurnQuestLightOn);
}

void QuestManager_Template::TurnQuestLightOn() {
    Profile* profile = GameFlow::CurrentProfile();
    // The light stays as it is while the quest pop-up is already open.
    if (profile && !PopUp::IsAdvancedPopUpActive(PopUp::QUEST_ADV_POPUP)) profile->QuestLightActive = true;
}

void QuestManager_Template::Initialize(std::shared_ptr<QuestSettings> QuestSettingsObject) {
    // Null keeps the settings the manager already has.
    if (QuestSettingsObject) settings = std::move(QuestSettingsObject);
    FixQuestReference_AllActiveQuests();
    FixQuestReference_CurrentLevelsQuest();
    FixQuestReference_AllCollectableQuests();
    FixInterfaceOnList(ActiveQuests());
    FixInterfaceOnList(CompletedQuest());
    FixInterfaceQuest(CurrentLevelsQuests().get());
    // Has to come last: wiring needs each condition's quest to attach its listeners, and it must
    // reach the fresh copies rather than the conditions they replaced.
    ResolveEventsDictionary();
}

void QuestManager_Template::FixQuestReference_AllActiveQuests() {
    for (const auto& quest : Present(ActiveQuests())) FixQuestReferences(*quest);
}

void QuestManager_Template::FixQuestReference_AllCompletedQuests() {
    for (const auto& quest : Present(CompletedQuest())) FixQuestReferences(*quest);
}

void QuestManager_Template::FixQuestReference_AllCollectableQuests() {
    for (const auto& quest : Present(CompletedQuest())) {
        // Quests that have been collected need no further repair.
        if (quest->IsReadyToCollect()) FixQuestReferencesCollectableQuest(*quest);
    }
}

void QuestManager_Template::FixQuestReference_CurrentLevelsQuest() {
    if (const auto quest = CurrentLevelsQuests()) FixQuestReferences(*quest);
}

void QuestManager_Template::FixQuestReferences(Quest& quest) {
    for (const auto& cond : Present(quest.Conditions())) cond->SetMyParentQuest(&quest);
}

void QuestManager_Template::FixInterfaceOnList(const QuestList& quests) {
    for (const auto& quest : quests) FixInterfaceQuest(quest.get());
}

void QuestManager_Template::FixInterfaceQuest(Quest* quest) {
    QuestProfile* profile = QuestProfile::OfPlayer();
    if (!quest || !profile) return;
    ConditionList& live = quest->Conditions();
    // Walks a copy, because the loop erases from and appends to the live list. The copy also keeps
    // the old condition alive until its replacement is made. Replacements go to the end: with the
    // second of three flagged, the order becomes first, third, new second.
    for (const auto& cond : Present(live)) {
        if (!cond->isConditionHasInterface) continue;
        std::erase(live, cond);
        live.push_back(profile->FixInterfaces(cond));
    }
}

void QuestManager_Template::ResolveEventsDictionary() {
    // Emptied first, so that conditions from before the start are no longer reached by type.
    // Completed quests are not wired again.
    ValidateEventDicctionary_Conditions.clear();
    ResetEventDicctionary_Conditions.clear();
    for (const auto& quest : Present(ActiveQuests())) _AddFullQuestToEventsAndListeners(*quest);
    if (const auto quest = CurrentLevelsQuests()) _AddFullQuestToEventsAndListeners(*quest);
}

}  // namespace zorvan
