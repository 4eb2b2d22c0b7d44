#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Moment.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"

namespace zorvan {

/// A condition with a counter, which a reset clears.
class CountedCondition : public QuestCondition {
public:
    using QuestCondition::QuestCondition;

    int CurrentProgress = 0;

    int GetIntCurrent() const override { return CurrentProgress; }
    void ResetCondition() override;
    void Fields(JsonFields& field);
};

/// Win so many levels.
class QuestCondition_Levels final : public CountedCondition {
public:
    explicit QuestCondition_Levels(ConditionValues values = {}) : CountedCondition(std::move(values)) {
        BehaviourParameters();
    }

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Win a level at least this far along. A reset keeps the counter.
class QuestCondition_Tile final : public CountedCondition {
public:
    explicit QuestCondition_Tile(ConditionValues values = {}) : CountedCondition(std::move(values)) {
        BehaviourParameters();
    }

    void ResetCondition() override { QuestCondition::ResetCondition(); }

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Play on so many days.
class QuestCondition_Play final : public CountedCondition {
public:
    explicit QuestCondition_Play(ConditionValues values = {}) : CountedCondition(std::move(values)) {
        BehaviourParameters();
    }

    int LastDayOfTheYearPlayed = -1;

    void Fields(JsonFields& field);

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Take so many hints: every check is one.
class QuestCondition_Hint final : public CountedCondition {
public:
    explicit QuestCondition_Hint(ConditionValues values = {}) : CountedCondition(std::move(values)) {
        BehaviourParameters();
    }

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Win so many levels within 24 hours.
class QuestCondition_Rush final : public QuestCondition {
public:
    explicit QuestCondition_Rush(ConditionValues values = {}) : QuestCondition(std::move(values)) {
        BehaviourParameters();
    }

    /// The times of the wins that still count.
    std::vector<Moment> HoraDeNivelesPasados;

    int GetIntCurrent() const override { return static_cast<int>(HoraDeNivelesPasados.size()); }
    void ResetCondition() override;
    void Fields(JsonFields& field);

private:
    void BehaviourParameters() override;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

/// Met by the first check that says it happened.
class OneOffCondition : public QuestCondition {
public:
    using QuestCondition::QuestCondition;

private:
    bool Validate_Condition(const ValidateParameters& parameters) override { return parameters.ParameterBool1; }
};

struct QuestCondition_Share final : OneOffCondition {
    using OneOffCondition::OneOffCondition;
};
struct QuestCondition_Shop final : OneOffCondition {
    using OneOffCondition::OneOffCondition;
};

/// Counts the checks that say it happened.
class RepeatedCondition : public CountedCondition {
public:
    explicit RepeatedCondition(ConditionValues values = {}) : CountedCondition(std::move(values)) {
        BehaviourParameters();
    }

private:
    void BehaviourParameters() final;
    bool Validate_Condition(const ValidateParameters& parameters) override;
};

struct QuestCondition_Flash final : RepeatedCondition {
    using RepeatedCondition::RepeatedCondition;
};
struct QuestCondition_SuperFlash final : RepeatedCondition {
    using RepeatedCondition::RepeatedCondition;
};
struct QuestCondition_Hidden final : RepeatedCondition {
    using RepeatedCondition::RepeatedCondition;
};

}  // namespace zorvan
