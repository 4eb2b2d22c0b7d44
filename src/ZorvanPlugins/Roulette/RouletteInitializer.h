#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// The prize wheel's place among the modules. It has nothing to set up.
class RouletteInitializer : public Module<RouletteInitializer> {
public:
    static constexpr auto Name = "Roulette Tools";
    static constexpr auto ScriptingSymbol = "Z_ROU";
    static constexpr bool NeedsInitialization = false;
    static constexpr std::array Dependencies{"Ads",         "Analytics",    "PopUps",         "CurrencySystem",
                                             "Basic Tools", "Localization", "ImageDictionary"};
};

}  // namespace zorvan
