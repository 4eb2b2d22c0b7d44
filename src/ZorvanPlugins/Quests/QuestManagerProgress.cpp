/*
 * Moves quests along: from active to completed, from collected to their successors, and from one
 * levels-path quest to the next. Conditions and quests report here through the listeners added
 * when they were wired. Ordinary quests live in the active list, while the levels path has one
 * current quest kept apart. Wiring comes before validation throughout, because a quest that
 * completes during validation is moved on by its listener.
 */
#include <algorithm>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

bool QuestManager_Template::AddQuest(std::shared_ptr<Quest> quest, bool DontValidate) {
    if (!quest) return false;
    if (isLevelsQuest(*quest)) {
        Trace::LogError(
            "QM: Una mision del tipo del Camino de niveles ha intentado se añadida\n"
            " No pasada, pero no tienes mision!, "
            "Recuerda que las misiones del camino de niveles no se añaden con 'AddQuest()'");
        return false;
    }
    ActiveQuests().push_back(quest);
    _AddFullQuestToEventsAndListeners(*quest);
    if (!DontValidate) ValidateQuietly(*quest, true);
    // True when the quest completed while being added: validation then ran
    // QuestCompleted_Listener, which took it out of the active list. A refused quest gives false,
    // as does one that is still open.
    return std::ranges::count(ActiveQuests(), quest) == 0;
}

void QuestManager_Template::ConditionCompleted_Listener(QuestCondition& cond) {
    // A revalidable condition stays wired, since it has to be checked again after completion.
    if (!cond.isConditionRevalidable) {
        Unwire(cond);
        cond.NullOnConditionCompleted();
    }
    OnConditionCompleted.Raise(cond);
}

void QuestManager_Template::ConditionDeCompleted_Listener(QuestCondition& cond) {
    if (cond.isConditionRevalidable) OnConditionDeCompleted.Raise(cond);
}

void QuestManager_Template::QuestCompleted_Listener(Quest& quest) {
    // Holds the quest while it is in neither list.
    const std::shared_ptr<Quest> completed = quest.shared_from_this();
    std::erase(ActiveQuests(), completed);
    CompletedQuest().push_back(completed);
    _RemoveListenersFromQuest(quest);
    // Optional conditions may still be open, and revalidable ones are still wired, so all are
    // unwired here.
    for (const auto& cond : Present(quest.Conditions())) Unwire(*cond);
    if (isLevelsQuest(quest)) {
        NextLevelsQuest();
        // A levels-path quest pays nothing on collection, so it is marked at once and never counts
        // as ready to collect.
        quest.ForceCollect();
    } else {
        // Added only now; Collect does nothing without a listener.
        _AddQuestCollectedListener(quest);
    }
    OnQuestCompleted.Raise(quest);
}

void QuestManager_Template::QuestCollectedListener(Quest& quest) {
    QuestCollected(quest);
    // Successors are validated as they are added, so one may complete before the event below is
    // raised.
    AddNextQuestType(quest);
    OnQuestCollected.Raise(quest);
}

void QuestManager_Template::AddNextQuestType(Quest& quest) {
    for (const auto& next : DBReader_Template::GetNextNonLevelsMenuQuestList(quest, LevelsQuest())) {
        AddQuest(next, false);
    }
}

void QuestManager_Template::NextLevelsQuest() {
    const std::shared_ptr<Quest> current = CurrentLevelsQuests();
    if (!current) return;
    Trace::LogFormat("QM: Misión del camino de niveles completada => {0} Tile: {1}", current->Type(),
                     current->TileToPlaceAfter());
    const std::shared_ptr<Quest> next = FindNextLevelsQuest(current->TileToPlaceAfter());
    if (!next) return;
    // The new quest becomes current before it is validated. If validation completes it, the
    // listener comes back to this method and must start from the new tile, not the old one.
    SetCurrentLevelsQuests(next);
    _AddFullQuestToEventsAndListeners(*next);
    ValidateFullQuest(*next);
}

void QuestManager_Template::ForceNextLevelsQuest(bool DiscardCurrentQuest) {
    const std::shared_ptr<Quest> current = CurrentLevelsQuests();
    if (!current) return;
    // A discarded quest leaves no trace in the completed list.
    if (!DiscardCurrentQuest) CompletedQuest().push_back(current);
    _RemoveListenersFromQuest(*current);
    for (const auto& cond : Present(current->Conditions())) {
        _RemoveConditionFromEvents(*cond);
        cond->NullOnConditionCompleted();
    }
    NextLevelsQuest();
}

}  // namespace zorvan
