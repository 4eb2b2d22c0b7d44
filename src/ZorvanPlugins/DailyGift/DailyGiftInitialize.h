/*
 * Brings the daily gift up in a chain of callbacks: the manager is added to the host object, the
 * settings are loaded and handed to it, and then a readiness check is made.
 */
#pragma once

#include "ZorvanPlugins/DailyGift/DailyGiftManager.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSettings.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Starts the daily gift, and is ready when it knows whether there is one to take.
class DailyGiftInitialize : public Module<DailyGiftInitialize> {
public:
    static constexpr auto Name = "DailyGift";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_DAY";
    static constexpr std::array Dependencies{"TimeSystem", "Localization", "PopUps", "GameFlow: Data Load"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        const Handle manager = parameters.hostObject->Add<DailyGiftManager>();
        const auto start = [manager, ready = parameters.Callback](std::shared_ptr<DailyGiftSettings> settings) {
            manager->Initialize(std::move(settings));
            // The answer is dropped, so a gift that is not ready starts the module too. With a
            // stamp in online time, this waits for the time request.
            manager->IsGiftReady({manager.Get(), [ready] { ready(); }});
        };
        parameters.LoadSettingsAsset<DailyGiftSettings>(DailyGiftManager::prefsPathFromResources, start);
    }
};

}  // namespace zorvan
