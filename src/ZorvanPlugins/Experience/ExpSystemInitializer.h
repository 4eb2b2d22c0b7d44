/*
 * Plugs the experience bookkeeping into start-up as a module that is done as soon as its listener
 * is registered.
 */
#pragma once

#include "ZorvanPlugins/Experience/ExperienceSystem.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Makes the experience listen to finished sessions.
class ExpSystemInitializer : public Module<ExpSystemInitializer> {
public:
    static constexpr auto Name = "Experience System";
    static constexpr auto ScriptingSymbol = "Z_EXP";
    static constexpr std::array Dependencies{"GameFlow: Data Load", "Remote Config"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        // Registered before the callback, so whatever that sets off already finds the listener in
        // place.
        ExperienceSystem::Initialize();
        parameters.Callback();
    }
};

}  // namespace zorvan
