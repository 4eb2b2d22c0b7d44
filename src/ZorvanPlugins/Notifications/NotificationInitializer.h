#pragma once

#include "Platform/Device.h"
#include "ZorvanPlugins/Notifications/NotificationController.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts the reminders, on a system that has them.
class NotificationInitializer : public Module<NotificationInitializer> {
public:
    static constexpr auto Name = "Notifications";
    static constexpr std::array Dependencies{"Localization", "GameFlow: Data Load"};
    static std::vector<ZorvanScriptingSymbol> ScriptingSymbols() { return {{"Z_NOT"}, {"TEST_NOT", false}}; }

    /// Only Android above level 18 has the reminders. Any other description, or one that cannot be read, has none.
    static bool CheckApiLevel(std::string_view system = platform::device.facts.operatingSystem);

    void Initialize(const ZorvanInitParameters& parameters) override {
        if (!CheckApiLevel()) return parameters.Callback();
        const Handle controller = parameters.hostObject->Add<NotificationController>();
        parameters.ReadyAfterLoading<NotificationSettings>(
            NotificationController::prefsPathFromResources,
            [controller](auto settings) { controller->Initialize(settings); });
    }
};

}  // namespace zorvan
