#pragma once

#include "ZorvanPlugins/TimeSystem/TimeSystem.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the time service, whose timers work at once, and starts its tick when the settings arrive.
class TimeSystemInitialize : public Module<TimeSystemInitialize> {
public:
    static constexpr auto Name = "TimeSystem";
    static constexpr auto ScriptingSymbol = "Z_TMS";

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle<TimeSystem> service = parameters.hostObject->Add<TimeSystem>();
        parameters.ReadyAfterLoading<TimeSystemSettings>(TimeSystem::prefsPathFromResources,
                                                         [service](auto settings) { service->Initialize(settings); });
    }
};

}  // namespace zorvan
