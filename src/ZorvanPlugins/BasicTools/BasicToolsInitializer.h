#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"
#include "ZorvanPlugins/Widgets/VersionCode.h"

namespace zorvan {

/// Loads the version for its labels, and switches the simulated notch on.
class BasicToolsInitializer : public Module<BasicToolsInitializer> {
public:
    static constexpr auto Name = "Basic Tools";
    static constexpr auto ScriptingSymbol = "ZORVAN";

    void Initialize(const ZorvanInitParameters& parameters) override {
        // It takes effect in developer mode only.
        SafeAreaHelper::Sim = SafeAreaHelper::SimDevice::iPhoneX;
        parameters.ReadyAfterLoading<VersionCodeSettings>(VersionCodeSettings::ResourcesLocation,
                                                          [](auto settings) { VersionCode::settings = settings; });
    }
};

}  // namespace zorvan
