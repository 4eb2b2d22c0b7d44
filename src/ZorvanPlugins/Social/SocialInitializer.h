#pragma once

#include "ZorvanPlugins/Social/Social_Controller.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts the social network's service, without waiting for it.
class SocialInitializer : public Module<SocialInitializer> {
public:
    static constexpr auto Name = "SocialInit";
    static constexpr auto ScriptingSymbol = "Z_SOC";

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.hostObject->Add<Social_Controller>();
        parameters.Callback();
    }
};

}  // namespace zorvan
