#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"
#include "ZorvanPlugins/Widgets/VersionCode.h"

namespace zorvan {

/// Loads the version for its labels.
class BasicToolsInitializer : public Module<BasicToolsInitializer> {
public:
    static constexpr auto Name = "Basic Tools";
    static constexpr auto ScriptingSymbol = "ZORVAN";

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.ReadyAfterLoading<VersionCodeSettings>(VersionCodeSettings::ResourcesLocation,
                                                          [](auto settings) { VersionCode::settings = settings; });
    }
};

}  // namespace zorvan
