#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Makes the sound system, at the volumes that the player has chosen.
class SoundSystemInitializer : public Module<SoundSystemInitializer> {
public:
    static constexpr auto Name = "SoundSystem";
    static constexpr auto ScriptingSymbol = "Z_SND";
    static constexpr std::array Dependencies{"GameFlow: Data Load"};

    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace zorvan
