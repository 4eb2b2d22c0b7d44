/*
 * Hooks the pop-up manager into the plugin start-up as the module "PopUps", which names
 * "Localization" as its one dependency.
 */
#pragma once

#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts the pop-up manager.
class PopUpInitializer : public Module<PopUpInitializer> {
public:
    static constexpr auto Name = "PopUps";
    static constexpr auto ScriptingSymbol = "Z_POP";
    static constexpr bool isRequiredZorvan = true;
    static constexpr std::array Dependencies{"Localization"};

    // The callback runs once the pools and the registry are built, before the re-charge pass has
    // woken the advanced pop-ups.
    void Initialize(const ZorvanInitParameters& parameters) override { PopUp::Initialize(parameters.Callback); }
};

}  // namespace zorvan
