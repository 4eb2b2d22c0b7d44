/*
 * Hands GameFlow's default orientation to ResolutionChecker when the module starts. The dependency
 * on the data load comes first because that orientation is read from the GameFlow instance.
 */
#pragma once

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Sets the game's default orientation and the rotations that it allows.
class ResolutionCheckerInitializer : public Module<ResolutionCheckerInitializer> {
public:
    static constexpr auto Name = "ResolutionChecker";
    static constexpr auto ScriptingSymbol = "Z_RCH";
    static constexpr std::array Dependencies{"GameFlow: Data Load"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        if (!GameFlow::i()) return;
        ResolutionChecker::InitializeResChecker(GameFlow::i()->GB_Default_Orientation());
        // The callback comes last, so whoever waits for it finds the checker's static state
        // filled.
        parameters.Callback();
    }
};

}  // namespace zorvan
