/*
 * Adds the multiplayer component to the host object, sets it up there and then reports the module
 * ready within the same call.
 */
#pragma once

#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayer.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts online play. Nothing waits for the silent login.
class ZorvanMultiplayerInitializer : public Module<ZorvanMultiplayerInitializer> {
public:
    static constexpr auto Name = "Multiplayer";
    static constexpr auto ScriptingSymbol = "Z_MUL";
    static constexpr std::array Dependencies{"CloudServices", "Authentication", "CloudDB", "CurrencySystem",
                                             "GameFlow: Data Load"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.hostObject->Add<ZorvanMultiplayer>().Initialize();
        // Runs as soon as Initialize returns, so code that follows must not take the player to be
        // logged in yet.
        parameters.Callback();
    }
};

}  // namespace zorvan
