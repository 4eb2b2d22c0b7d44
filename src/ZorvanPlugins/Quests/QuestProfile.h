#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvan {

class JsonFields;
class Quest;
class QuestCondition;
class QuestCondition_Hint;
class QuestCondition_Levels;
class QuestCondition_Play;
class QuestCondition_Rush;
class QuestCondition_Tile;
struct QuestCondition_Flash;
struct QuestCondition_Hidden;
struct QuestCondition_Share;
struct QuestCondition_Shop;
struct QuestCondition_SuperFlash;

using QuestList = std::vector<std::shared_ptr<Quest>>;
using ConditionList = std::vector<std::shared_ptr<QuestCondition>>;

/// The player's quests: the one on the map's path, and the optional ones under way and done.
class QuestProfile_Template {
public:
    virtual ~QuestProfile_Template() = default;

    /// What is missing is asked of the quest manager. The levels-path quest can still be null after that.
    const std::shared_ptr<Quest>& CurrentLevelsQuest();
    QuestList& ActiveQuestList();
    QuestList& CompletedQuestList();
    void SetCurrentLevelsQuest(std::shared_ptr<Quest> quest) { currentLevelsQuest_ = std::move(quest); }
    void SetActiveQuestList(QuestList quests) { activeQuests_ = std::move(quests); }
    void SetCompletedQuestList(QuestList quests) { completedQuests_ = std::move(quests); }

    /// These look at what is stored, and make no defaults.
    bool isCurrentLevelsQuestEmpty() const { return !currentLevelsQuest_; }
    bool isActiveQuestEmpty() const { return !activeQuests_ || activeQuests_->empty(); }
    bool isCompletedQuestListEmpty() const { return completedQuests_.empty(); }
    bool HasQuest(std::string_view uniqueID) const;

    virtual ConditionList GetMyListOfConditions(const Quest& quest) = 0;
    virtual std::shared_ptr<QuestCondition> FixInterfaces(std::shared_ptr<QuestCondition> condition) = 0;

    void Fields(JsonFields& field);

private:
    bool HasLevelsQuest() const;

    std::shared_ptr<Quest> currentLevelsQuest_;
    std::optional<QuestList> activeQuests_;
    QuestList completedQuests_;
};

/// Also owns the conditions of all quests, in a list for each kind, since a save could not tell the kinds apart.
class QuestProfile : public QuestProfile_Template {
public:
    template <class Kind>
    using List = std::vector<std::shared_ptr<Kind>>;

    List<QuestCondition_Flash> list_flash;
    List<QuestCondition_Share> list_share;
    List<QuestCondition_Hidden> list_hidden;
    List<QuestCondition_Hint> list_hint;
    List<QuestCondition_Levels> list_levels;
    List<QuestCondition_Play> list_play;
    List<QuestCondition_SuperFlash> list_superflash;
    List<QuestCondition_Rush> list_rush;
    List<QuestCondition_Shop> list_shop;
    List<QuestCondition_Tile> list_tile;

    /// The current player's; null without an app flow.
    static QuestProfile* OfPlayer();
    /// Adds a condition of the kind that `type` names, such as "LEVELS", to the player's lists. Null for no kind.
    static std::shared_ptr<QuestCondition> AddCondition(std::string_view type);
    static void AddIfValid(const Quest& quest, std::shared_ptr<QuestCondition> condition, ConditionList& result);

    ConditionList GetMyListOfConditions(const Quest& quest) override;
    /// A RUSH condition gives a fresh copy, which also takes its place in the save. Any other comes back as it is.
    std::shared_ptr<QuestCondition> FixInterfaces(std::shared_ptr<QuestCondition> condition) override;

    void Fields(JsonFields& field);

private:
    /// Calls `visit` with each kind's key and list, in the order that a quest holds its conditions.
    void ForEachKind(auto visit);
};

}  // namespace zorvan
