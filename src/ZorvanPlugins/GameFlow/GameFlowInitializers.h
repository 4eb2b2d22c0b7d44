#pragma once

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the app flow and has it load the session and the profile, which are checked against the level table.
class GameFlowInitializer_ProfileLoad : public Module<GameFlowInitializer_ProfileLoad> {
public:
    static constexpr auto Name = "GameFlow: Data Load";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_GF";
    static constexpr std::array Dependencies{"CurrencySystem", "ScriptableBBDD"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle flow = &parameters.hostObject->Add<GameFlow>();
        const Action next{flow.Get(),
                          [parameters] { DBReader::Initialize(*parameters.hostObject, parameters.Callback); }};
        parameters.LoadSettingsAsset<GameBehaviour>(
            GameFlow::GameBehaviour_ResLocation, [flow, next](auto behaviour) { flow->Initialize(behaviour, next); });
    }
};

/// Lets the app flow leave the splash, once all that the game needs is ready.
class GameFlowInitializer_StartGame : public Module<GameFlowInitializer_StartGame> {
public:
    static constexpr auto Name = "GameFlow: Start Game";
    static constexpr auto ScriptingSymbol = "Z_GF";
    static constexpr std::array Dependencies{"Requireds", "Ads Initial Interstitial"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        if (!GameFlow::isInstaceNull()) GameFlow::i()->StartGame();
        parameters.Callback();
    }
};

}  // namespace zorvan
