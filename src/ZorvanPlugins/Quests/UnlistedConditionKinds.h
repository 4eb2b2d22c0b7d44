#pragma once

#include "ZorvanPlugins/Quests/QuestCondition.h"

/// The kinds of condition that have no key, so that the quest table cannot make them.
namespace zorvan {

/// A condition that measures an amount.
class AmountCondition : public QuestCondition {
public:
    using QuestCondition::QuestCondition;

    int progress = 0;

    int GetIntCurrent() const override { return progress; }
    void Fields(JsonFields& field);
};

/// Own so much of something when the map opens.
class OwnedAmountCondition : public AmountCondition {
public:
    explicit OwnedAmountCondition(ConditionValues values = {}) : AmountCondition(std::move(values)) {
        BehaviourParameters();
    }

private:
    void BehaviourParameters() final;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

struct QuestCondition_Stars final : OwnedAmountCondition {
    using OwnedAmountCondition::OwnedAmountCondition;
};
struct QuestCondition_Money final : OwnedAmountCondition {
    using OwnedAmountCondition::OwnedAmountCondition;
};

/// Adds up what its checks report. A reset clears the sum and leaves it completed.
class QuestCondition_KillEnemies final : public AmountCondition {
public:
    explicit QuestCondition_KillEnemies(ConditionValues values = {}) : AmountCondition(std::move(values)) {
        BehaviourParameters();
    }

    void ResetCondition() override { progress = 0; }

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// A state that has to hold for the other conditions to count. It is never saved.
class QuestCondition_HasSwordEquipped final : public QuestCondition {
public:
    explicit QuestCondition_HasSwordEquipped(ConditionValues values = {}) : QuestCondition(std::move(values)) {
        BehaviourParameters();
    }

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

}  // namespace zorvan
