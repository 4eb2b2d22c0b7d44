#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the remote configuration, and is ready once there are models to read.
class RemoteConfigInitializer : public Module<RemoteConfigInitializer> {
public:
    static constexpr auto Name = "Remote Config";
    static constexpr auto ScriptingSymbol = "Z_RC";
    static constexpr std::array Dependencies{"CloudServices"};

    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace zorvan
