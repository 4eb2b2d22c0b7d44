/*
 * Plugs the linker into start-up: the component is added at once, while its addresses arrive later
 * through a loading callback.
 */
#pragma once

#include "ZorvanPlugins/Linker/Linker.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the linker and gives it its addresses.
class LinkerInitialize : public Module<LinkerInitialize> {
public:
    static constexpr auto Name = "Linker";
    static constexpr auto ScriptingSymbol = "Z_LNK";

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle linker(parameters.hostObject->Add<Linker>());
        // The lambda holds its own copy of the handle, as the local one ends with this method.
        parameters.ReadyAfterLoading<LinkerSettings>(Linker::prefsPathFromResources,
                                                     [linker](auto settings) { linker->settings = settings; });
    }
};

}  // namespace zorvan
