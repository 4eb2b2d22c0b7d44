/*
 * Registers the module that requests the database from its resource path and passes
 * BBDDManager::Initialize as the function to receive it, so that the tables are indexed before
 * DBReader uses them.
 */
#pragma once

#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Loads the level and quest tables.
class ScriptableBBDD_Initializer : public Module<ScriptableBBDD_Initializer> {
public:
    static constexpr auto Name = "ScriptableBBDD";
    static constexpr auto ScriptingSymbol = "Z_SBD";
    static constexpr bool isRequiredZorvan = true;

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.ReadyAfterLoading<ScriptableBBDD>(BBDDManager::prefsPathFromResources, &BBDDManager::Initialize);
    }
};

}  // namespace zorvan
