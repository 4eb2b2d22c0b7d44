/*
 * Plugs the quest system into the program's start: it names the module and its dependencies, adds
 * the quest manager to the host object, and initializes it when its settings have been loaded.
 */
#pragma once

#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the quest manager, and starts it with its settings.
class QuestInitialize : public Module<QuestInitialize> {
public:
    static constexpr auto Name = "Quests";
    static constexpr auto ScriptingSymbol = "Z_Q";
    static constexpr std::array Dependencies{"Localization", "PopUps", "GameFlow: Data Load"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle<QuestManager> manager = parameters.hostObject->Add<QuestManager>();
        // The handle is captured by value because this function may have returned by then.
        parameters.ReadyAfterLoading<QuestSettings>(QuestManager::prefsPathFromResources,
                                                    [manager](auto settings) { manager->Initialize(settings); });
    }
};

}  // namespace zorvan
