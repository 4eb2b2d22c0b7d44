/*
 * Registers the level data as a module: the component is added at once and initialised when its
 * asset has loaded.
 */
#pragma once

#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the level data and hands it its settings.
class MemoryInitializer : public Module<MemoryInitializer> {
public:
    static constexpr auto Name = "Memory";
    static constexpr auto ScriptingSymbol = "Z_MEM";
    static constexpr bool isRequiredZorvan = true;
    // Memory::Initialize reads pair counts and special levels from the remote configuration.
    static constexpr std::array Dependencies{"Remote Config"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle<Memory> memory = parameters.hostObject->Add<Memory>();
        // The component's level getters are for use after this callback, since its settings
        // pointer is null before it.
        parameters.ReadyAfterLoading<MemorySettings>(Memory::prefsPathFromResources,
                                                     [memory](auto settings) { memory->Initialize(settings); });
    }
};

}  // namespace zorvan
