#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/UniqueEvent.h"

namespace zorvan {

class JsonFields;
class Quest;
class QuestCondition;

using QuestList = std::vector<std::shared_ptr<Quest>>;
using ConditionList = std::vector<std::shared_ptr<QuestCondition>>;

/// A copy of a list without its missing entries, safe to walk while the list changes.
template <class T>
std::vector<std::shared_ptr<T>> Present(std::vector<std::shared_ptr<T>> list) {
    std::erase(list, nullptr);
    return list;
}

/// The state of the levels-path quest's node on the map.
enum class QuestStateEnum { Hidden, Uncompleted, Completed };

/// A task with a coin reward: completed when its required conditions are, and then collected by the player.
class Quest_Template : public Tracked {
public:
    Quest_Template() = default;
    /// A list of conditions is not kept: they belong to the quest profile.
    Quest_Template(int id, std::string type, int tileToPlaceAfter, std::string titleKey, std::string descKey,
                   int reward, int questParent, const ConditionList& conditions = {});
    /// Without the unique id, the conditions and the listeners.
    Quest_Template(const Quest_Template& other);
    virtual ~Quest_Template() = default;

    bool isConditionNotRequiredCondition = false;
    /// What ties the quest's conditions to it.
    std::string UniqueID;
    UniqueEvent<Quest&> OnQuestComplete, OnQuestCollected;

    int ID() const { return id_; }
    const std::string& Type() const { return type_; }
    int TileToPlaceAfter() const { return tileToPlaceAfter_; }
    const std::string& Title_Key() const { return titleKey_; }
    const std::string& Desc_Key() const { return descKey_; }
    int Reward() const { return reward_; }
    int QuestParent() const { return questParent_; }
    bool isCompleted() const { return completed_; }
    bool isCollected() const { return collected_; }
    bool IsReadyToCollect() const { return completed_ && !collected_; }

    /// Gathered from the player's quest profile on first use.
    ConditionList& Conditions();
    /// The one that stands for the quest on screen; null without one.
    QuestCondition* FirstCondition() { return Conditions().empty() ? nullptr : Conditions().front().get(); }
    void _DefineQuestConditions(ConditionList conditions) { conditions_ = std::move(conditions); }
    void _Re_SetReward(int reward) { reward_ = reward; }

    /// Completes the quest if its conditions allow. It can listen to a condition's events.
    void ValidateQuest();
    bool ValidateMe();
    bool ArePriorityConditionsCompleted();
    virtual void ResetQuest();
    /// Takes effect once, on a completed quest that has a listener to pay for it.
    virtual void Collect();
    void ForceCollect() { collected_ = true; }
    void NullOnQuestComplete() { OnQuestComplete.Clear(); }
    void NullOnQuestCollected() { OnQuestCollected.Clear(); }

    void Fields(JsonFields& field);

private:
    virtual Quest& Self() = 0;

    int id_ = 0;
    std::string type_ = "OPTIONAL";
    int tileToPlaceAfter_ = 10;
    std::string titleKey_, descKey_;
    int reward_ = 0, questParent_ = 0;
    bool completed_ = false, collected_ = false;
    std::optional<ConditionList> conditions_;
};

/// The game's quest. Lists share it, so make one with `std::make_shared`.
class Quest : public Quest_Template, public std::enable_shared_from_this<Quest> {
public:
    using Quest_Template::Quest_Template;

private:
    Quest& Self() override { return *this; }
};

}  // namespace zorvan
