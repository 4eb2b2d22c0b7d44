#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Sets the texts up in the profile's language.
class LocalizationInitializer : public Module<LocalizationInitializer> {
public:
    static constexpr auto Name = "Localization";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_LOC";
    static constexpr std::array Dependencies{"GameFlow: Data Load"};

    static bool checkWarnings() { return false; }

    void Initialize(const ZorvanInitParameters& parameters) override;
};

/// Marks an object as localization's. It does nothing.
class LocalizationInit : public Component {};

}  // namespace zorvan
