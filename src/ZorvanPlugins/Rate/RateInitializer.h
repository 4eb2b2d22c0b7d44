#pragma once

#include "ZorvanPlugins/Rate/RateManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the rate manager once the remote list of its levels is known.
class RateInitializer : public Module<RateInitializer> {
public:
    static constexpr auto Name = "Rate";
    static constexpr auto ScriptingSymbol = "Z_RAT";
    /// The last names no module. The remote values are there all the same, since "PopUps" comes after them.
    static constexpr std::array Dependencies{"Linker", "PopUps", "RemoteConfig"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle manager(parameters.hostObject->Add<RateManager>());
        parameters.ReadyAfterLoading<RateSettings>(RateManager::prefsPathFromResources,
                                                   [manager](auto settings) { manager->Initialize(settings); });
    }
};

}  // namespace zorvan
