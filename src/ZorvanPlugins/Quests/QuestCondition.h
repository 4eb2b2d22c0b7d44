#pragma once

#include <functional>
#include <string>

#include "ZorvanPlugins/Quests/Quest.h"

namespace zorvan {

/// What one check of a condition is told about the game.
struct ValidateParameters {
    int ParameterInt1 = 0, ParameterInt2 = 0, ParameterInt3 = 0;
    float ParameterFloat1 = 0, ParameterFloat2 = 0, ParameterFloat3 = 0;
    bool ParameterBool1 = false, ParameterBool2 = false, ParaemterBool3 = false;
    std::string ParameterString1{}, ParameterString2{}, ParameterString3{};
};

using ValidateParameterHandler = std::function<ValidateParameters()>;
using ConditionProgressHandler = Callback<QuestCondition&>;

/// How the quest manager treats a condition. Each kind sets its own, and a save overrides them.
struct ConditionBehaviour {
    /// The quest can complete without it.
    bool isConditionNotRequiredCondition = false;
    bool isConditionResetOnSessionStart = false;
    bool isConditionResetOnSessionFinish = false;
    bool isConditionValidateOnSessionStart = false;
    bool isConditionValidateOnBeforeSessionFinish = false;
    bool isConditionValidateOnAfterSessionFinish = false;
    bool isConditionValidateOnMenuLevelsLoad = false;
    bool isConditionValidateOnMenuLoad = false;
    bool isConditionHidden = false;
    /// The quest's other conditions wait for it.
    bool isConditionHasPriority = false;
    bool isConditionDontValidateOnAddQuest = false;
    /// It is checked after its completion too, and can lose that.
    bool isConditionRevalidable = false;
    /// The quest's row shows a counter.
    bool isConditionHasProgress = false;
    /// A fresh copy replaces it when the manager starts.
    bool isConditionHasInterface = false;

    void Fields(JsonFields& field);
};

/// What a condition is made from.
struct ConditionValues {
    int id = 0;
    std::string type{};
    Handle<Quest> quest{};
    std::string titleKey{}, descKey{};
    int parameter1 = 0, parameter2 = 0;
};

/// One measurable part of a quest.
class QuestCondition_Template : public Tracked, public ConditionBehaviour {
public:
    explicit QuestCondition_Template(ConditionValues values = {}) : values_(std::move(values)) {}
    /// Without the unique id and the listeners.
    QuestCondition_Template(const QuestCondition_Template& other)
        : Tracked(), ConditionBehaviour(other), values_(other.values_), completed_(other.completed_) {}
    virtual ~QuestCondition_Template() = default;

    /// That of its quest.
    std::string UniqueID;
    UniqueEvent<QuestCondition&> OnConditionCompleted, OnConditionDecompleted;

    int ID() const { return values_.id; }
    const std::string& Type() const { return values_.type; }
    Quest* MyQuest() const { return values_.quest.Get(); }
    const std::string& Title_Key() const { return values_.titleKey; }
    const std::string& Desc_Key() const { return values_.descKey; }
    /// The target.
    int Parameter1() const { return values_.parameter1; }
    int Parameter2() const { return values_.parameter2; }
    bool isCompleted() const { return completed_; }

    virtual void SET_QuestCondition(int id, std::string uniqueID, std::string type, Quest* quest, std::string titlekey,
                                    std::string desckey, int parameter1, int parameter2);
    void SetMyParentQuest(Quest* quest) { values_.quest = quest; }
    void _Re_Set_Parameters(int par1, int par2);

    /// The full check, with its guards and events.
    void Validate(const ValidateParameters& parameters);
    /// Can only complete the condition, and tells nobody.
    void ValidateNoEvent(const ValidateParameters& parameters);
    /// `Validate` with what the quest manager provides for this type.
    void Validate_NoParameter();
    virtual void ResetCondition() { completed_ = false; }
    void NullOnConditionCompleted() { OnConditionCompleted.Clear(); }
    void NullOnConditionDeCompleted() { OnConditionDecompleted.Clear(); }

    void Fields(JsonFields& field);

protected:
    /// Sets the kind's flags. Each kind's constructor calls it.
    virtual void BehaviourParameters() {}
    /// Updates the kind's counter and answers whether the condition is met.
    virtual bool Validate_Condition(const ValidateParameters& parameters) = 0;

private:
    virtual QuestCondition& Self() = 0;
    bool Check(const ValidateParameters& parameters);

    ConditionValues values_;
    bool completed_ = false;
};

/// The base of the game's kinds of condition, which can tell how far along they are.
class QuestCondition : public QuestCondition_Template {
public:
    using QuestCondition_Template::QuestCondition_Template;
    QuestCondition(const QuestCondition& other) : QuestCondition_Template(other) {}

    Event<QuestCondition&> OnProgressChange;

    virtual int GetIntCurrent() const { return 0; }
    virtual int GetIntMax() const { return Parameter1(); }
    virtual float GetFloatCurrent() const { return 0; }
    virtual float GetFloatMax() const { return static_cast<float>(Parameter1()); }
    void FireOnProgressChange() { OnProgressChange.Raise(*this); }

protected:
    /// Whether the counter has reached the target. One that moved and is still short of it reports its progress.
    bool HasReachedTarget(bool moved);

private:
    QuestCondition& Self() override { return *this; }
};

}  // namespace zorvan
