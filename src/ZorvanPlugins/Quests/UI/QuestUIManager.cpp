/*
 * Builds the pop-up's list of optional quests: those ready to collect, then those under way, then
 * those collected, with separators between the groups. Initialize reads the quest manager's lists
 * afresh, puts all rows away and lays them out again from a pool. Clicking a ready row collects
 * its quest and runs Initialize again, which moves the quest to its new group. Quests on the map's
 * path are left out.
 */
#include "ZorvanPlugins/Quests/UI/QuestUIManager.h"

#include <algorithm>

#include "Engine/UI/ScrollView.h"
#include "ZorvanPlugins/BasicTools/SlatePool.h"
#include "ZorvanPlugins/Quests/QuestManager.h"

namespace zorvan {
namespace {

bool IsOnThePath(const Quest& quest) {
    return QuestManager::i() && QuestManager::i()->isLevelsQuest(quest);
}

/// The optional quests of a list that pass `test`, by ID.
QuestList Listed(QuestList quests, auto test) {
    // `quests` is a copy, so dropping and sorting entries leaves the profile's own list as it was.
    // The null test must come first, as the others dereference the quest.
    std::erase_if(quests, [&](const auto& quest) { return !quest || IsOnThePath(*quest) || !test(*quest); });
    // Quests with the same ID keep the order they have in the profile.
    std::ranges::stable_sort(quests, {}, &Quest::ID);
    return quests;
}

}  // namespace

void QuestUIManager_Template::OnWake() {
    // The first manager to wake stays the instance; a later one does not replace it.
    if (!_instance) SetInstance(this);
}

void QuestUIManager_Template::OnDisable() {
    AdvancedPopUp::OnDisable();
    QuitarTodosLosQuestSlates();
}

void QuestUIManager_Template::InitializePopUp() {
    // Forgets the row clicked on an earlier visit, so that no coins fly from it.
    QuestManager::LastQuestButtonClickedByPlayer = nullptr;
    Enter();
    Initialize();
}

void QuestUIManager_Template::BackToMenuScene() {
    if (Clickable()) Close();
}

void QuestUIManager_Template::Initialize() {
    QuestManager* manager = QuestManager::i();
    if (!manager) return;
    const QuestList ready = Listed(manager->CompletedQuest(), [](const Quest& quest) { return !quest.isCollected(); });
    const QuestList active = Listed(manager->ActiveQuests(), [](const Quest&) { return true; });
    const QuestList collected =
        Listed(manager->CompletedQuest(), [](const Quest& quest) { return quest.isCollected(); });

    // Old rows go before new ones are placed. This also clears their click listeners, so a reused
    // row does not answer for its former quest or answer twice.
    QuitarTodosLosQuestSlates();
    Separador1->SetActive(false);
    Separador2->SetActive(false);
    InstanciarDesdeLista(ready);
    if (!ready.empty() && !active.empty()) InstanciarSeparador(*Separador1);
    InstanciarDesdeLista(active);
    const bool hasRowsAbove = !ready.empty() || !active.empty();
    // Tests both groups above, so the second separator also appears when one of them is empty.
    // With two ready, none active and three collected, Separador1 stays hidden and Separador2
    // stands between the ready and the collected.
    if (hasRowsAbove && !collected.empty()) InstanciarSeparador(*Separador2);
    InstanciarDesdeLista(collected);
    if (EmptyNotice) EmptyNotice->SetActive(!hasRowsAbove && collected.empty());
    Start(WaitForGoTop());
}

Routine QuestUIManager_Template::WaitForGoTop() {
    ScrollView->SetNormalizedPosition(anchor::TopLeft);
    // The list has its new height only once the frame has laid it out.
    co_await EndOfFrame();
    ScrollView->SetNormalizedPosition(anchor::TopLeft);
}

void QuestUIManager_Template::InstanciarSeparador(SceneObject& separator) {
    if (!UseSeparators) return;
    separator.SetActive(true);
    separator.MoveToFront();
}

void QuestUIManager_Template::InstanciarDesdeLista(const QuestList& list) {
    for (const auto& quest : list) {
        QuestSlate& row = DameUnQuestSlateLibre();
        // A reused row still has its place from the last layout. Moving each row and separator as
        // it is placed makes the order of these calls the order of the list.
        row.Object().MoveToFront();
        const QuestSlateState state = CalculaQuestSlateState(*quest);
        row.Initialize(quest, ScrollView->Object(), state, DameMaximo(*quest), DameCurrent(*quest));
        // Only rows that can be collected get a listener, so a click on any other row does nothing
        // here.
        if (state == QuestSlateState::ReadyToCollect) {
            row.OnClick.Add(this, &QuestUIManager_Template::OnQuestSlateClickListener);
        }
    }
}

QuestSlateState QuestUIManager_Template::CalculaQuestSlateState(const Quest& quest) const {
    if (!quest.isCompleted()) return QuestSlateState::Active;
    return quest.isCollected() ? QuestSlateState::Completed : QuestSlateState::ReadyToCollect;
}

std::string QuestUIManager_Template::DameMaximo(Quest& quest) const {
    const QuestCondition* first = quest.FirstCondition();
    // Empty without a condition, which the row reads as the number 0. For a first condition at 3
    // of 5 this gives "5" and DameCurrent gives "3".
    return first && !IsOnThePath(quest) ? std::to_string(first->GetIntMax()) : "";
}

std::string QuestUIManager_Template::DameCurrent(Quest& quest) const {
    const QuestCondition* first = quest.FirstCondition();
    // Unlike the maximum, the current value also needs a condition that shows progress.
    return first && first->isConditionHasProgress && !IsOnThePath(quest) ? std::to_string(first->GetIntCurrent()) : "";
}

void QuestUIManager_Template::OnQuestSlateClickListener(Quest& quest, QuestSlate& row) {
    if (!Clickable() || !QuestManager::i()) return;
    // Has to be set before the quest is collected, since the coins of that collection fly from
    // this row.
    QuestManager::LastQuestButtonClickedByPlayer = row.Object();
    // Takes the listener off before collecting, so that another click on this row cannot collect
    // the quest a second time.
    row.OnClick.RemoveAll(this);
    QuestManager::i()->CollectThisQuest(quest);
    // May give this row another quest. `quest` stays valid even so, because QuestSlate::Click
    // holds it until the event is over.
    Initialize();
}

QuestSlate& QuestUIManager_Template::DameUnQuestSlateLibre() {
    QuestSlate* free = slates::Reuse(Pool);
    // A new row is made only when the pool has none to give, so the pool grows to the longest list
    // shown.
    return free ? *free : CreaUnNuevoSlate();
}

QuestSlate& QuestUIManager_Template::CreaUnNuevoSlate() {
    return slates::Make(Pool, OriginalSlate, *ContentToSpawnIn);
}

void QuestUIManager_Template::QuitarQuestSlate(QuestSlate& row) {
    // Drops the listeners of everyone, not just those of this manager.
    row.NullOnClik();
    row.Object().SetActive(false);
}

void QuestUIManager_Template::QuitarTodosLosQuestSlates() {
    for (const auto& row : Pool) {
        // An entry of the pool can be empty, so it is tested before use.
        if (row) QuitarQuestSlate(*row);
    }
}

Color QuestUIManager_Template::GetColorByState(QuestSlateState state) const {
    if (state == QuestSlateState::Completed) return QuestCompletedColor;
    return state == QuestSlateState::ReadyToCollect ? QuestToCollectColor : QuestActiveColor;
}

// `act` is taken by value, so the routine keeps its own copy across the wait.
Routine QuestUIManager_Template::WaitFor(float time, Action act) {
    co_await Seconds(time);
    act();
}

}  // namespace zorvan
