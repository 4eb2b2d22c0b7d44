/*
 * Sets up sharing by putting a `Share` on the host object, where `DoShareWithSCREENSHOT` looks for
 * it.
 */
#pragma once

#include "ZorvanPlugins/Sharing/Share.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the component that takes the captures.
class ShareInitializer : public Module<ShareInitializer> {
public:
    static constexpr auto Name = "Share";
    static constexpr auto ScriptingSymbol = "Z_SHR";
    static constexpr std::array Dependencies{"Linker", "Localization", "Basic Tools"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.hostObject->Add<Share>();
        // Nothing here has to be waited for, so the module reports back at once.
        parameters.Callback();
    }
};

}  // namespace zorvan
