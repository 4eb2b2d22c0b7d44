/*
 * Makes analytics a module that names localization and cloud services as its dependencies, since
 * sending an event takes a language code from the one and runs as a cloud action of the other.
 */
#pragma once

#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the analytics manager and hands it its settings.
class AnalyticsInitialize : public Module<AnalyticsInitialize> {
public:
    static constexpr auto Name = "Analytics";
    static constexpr auto ScriptingSymbol = "Z_ANA";
    static constexpr std::array Dependencies{"Localization", "CloudServices"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle<Analytics> analytics = parameters.hostObject->Add<Analytics>();
        // The callback holds its own copy of the handle, so it does not rely on the locals of this
        // call.
        parameters.ReadyAfterLoading<AnalyticsSettings>(
            AnalyticsSettings::prefsPathFromResources,
            [analytics](auto settings) { analytics->Initialize(std::move(settings)); });
    }
};

}  // namespace zorvan
