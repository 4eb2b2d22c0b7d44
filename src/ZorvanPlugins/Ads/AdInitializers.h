#pragma once

#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the ad manager, which reports ready once consent is settled and the service has started.
class AdInitializer : public Module<AdInitializer> {
public:
    static constexpr auto Name = "Ads";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_ADS";
    static constexpr std::array Dependencies{"PopUps"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle<AdManager> manager = parameters.hostObject->Add<AdManager>();
        parameters.LoadSettingsAsset<AdSettings>(
            AdSettings::prefsPathFromResources,
            [manager, ready = parameters.Callback](auto settings) { manager->Initialize(std::move(settings), ready); });
    }
};

/// Holds the start of the game, for a few seconds at most, for a returning player's interstitial.
class AdInitialInterstitialInitializer : public Module<AdInitialInterstitialInitializer> {
public:
    static constexpr auto Name = "Ads Initial Interstitial";
    static constexpr auto ScriptingSymbol = "Z_ADI";
    static constexpr std::array Dependencies{"Requireds"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        if (AdManager* manager = AdManager::i()) return manager->Show_Initial_Interstitial(parameters.Callback);
        Trace::LogError("El AdManager es nulo al inicializar el interstitial de inicio");
        parameters.Callback();
    }
};

}  // namespace zorvan
