#pragma once

#include "ZorvanPlugins/Quests/QuestManager_Template.h"

namespace zorvan {

/// The game's quest manager, which knows what each kind of condition measures and pays rewards in coins.
class QuestManager : public QuestManager_Template {
public:
    std::string LevelsQuest() const override { return "LEVELSQUEST"; }
    ValidateParameterHandler GetParametersOfType(std::string_view type) override;
    bool isANYQuestReadyToCollect();

    static ValidateParameters LevelsParameters();
    static ValidateParameters PageParameters();
    static ValidateParameters RushParameters();
    static ValidateParameters PlayParameters() { return {}; }
    static ValidateParameters StarsParameters();
    static ValidateParameters MoneyParameters();
    /// For these kinds, being checked is what counts.
    static ValidateParameters HintParameters() { return Happened(); }
    static ValidateParameters ShareParameters() { return Happened(); }
    static ValidateParameters ShopParameters() { return Happened(); }
    static ValidateParameters FlashParameters() { return Happened(); }
    static ValidateParameters SuperFlashParameters() { return Happened(); }
    static ValidateParameters HiddenParameters() { return Happened(); }

private:
    void QuestCollected(Quest& quest) override;

    static ValidateParameters Happened() { return {.ParameterBool1 = true}; }
};

}  // namespace zorvan
