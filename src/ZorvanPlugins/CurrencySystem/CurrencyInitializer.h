/*
 * Puts the currency manager on the host object, then loads its settings asset and passes it to the
 * manager's `Initialize`.
 */
#pragma once

#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the currency manager and hands it its settings.
class CurrencyInitializer : public Module<CurrencyInitializer> {
public:
    static constexpr auto Name = "CurrencySystem";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_CUR";
    static constexpr std::array Dependencies{"Particles", "Remote Config"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        // Until the settings arrive the manager works with the empty ones it was made with, under
        // which no key has an initial amount or a price.
        const Handle manager = &parameters.hostObject->Add<CurrencyManager>();
        parameters.ReadyAfterLoading<CurrencySettings>(CurrencyManager::prefsPathFromResources,
                                                       [manager](auto settings) { manager->Initialize(settings); });
    }
};

}  // namespace zorvan
