#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Quests/QuestCondition.h"

namespace zorvan {

/// The settings of the quests module.
struct QuestSettings {
    /// The table's ID of the first quest on the map's path.
    int FirstLevelsMenuQuestID = 1;

    void Fields(JsonFields& field);
};

/// Gives the player's quests their defaults, their unique ids and what their conditions are checked against.
class QuestManager_Template : public SingletonNonPersistant<QuestManager_Template> {
public:
    std::shared_ptr<QuestSettings> settings = std::make_shared<QuestSettings>();

    /// The type and the id, followed by a random number while a quest of the player has that.
    static std::string GenerateUniqueID(const std::string& type, int id);
    static std::string GenerateUniqueID(const Quest& quest) { return GenerateUniqueID(quest.Type(), quest.ID()); }
    /// It is taken.
    static bool CheckUniqueID(std::string_view s);

    /// The type of the quests on the map's path.
    virtual std::string LevelsQuest() const = 0;
    /// Empty, after an error, for a type that has no provider.
    virtual ValidateParameterHandler GetParametersOfType(std::string_view type) = 0;
    virtual QuestList GenerateDefaultListOfQuest();
    /// Null while the map has no quests.
    virtual std::shared_ptr<Quest> FirstLevelsMenuQuest();
};

/// The game's quest manager, which knows what each kind of condition measures.
class QuestManager : public QuestManager_Template {
public:
    std::string LevelsQuest() const override { return "LEVELSQUEST"; }
    ValidateParameterHandler GetParametersOfType(std::string_view type) override;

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
    static ValidateParameters Happened() { return {.ParameterBool1 = true}; }
};

}  // namespace zorvan
