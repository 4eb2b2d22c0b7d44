#pragma once

#include "ZorvanPlugins/CloudDB/CloudDBManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the database manager. It never reports ready when the cloud services cannot be used.
class CloudDBInitializer : public Module<CloudDBInitializer> {
public:
    static constexpr auto Name = "CloudDB";
    static constexpr auto ScriptingSymbol = "Z_CDB";
    static constexpr std::array Dependencies{"CloudServices"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        CloudDBManager::OnCloudDBInitialized = parameters.Callback;
        const Handle manager = parameters.hostObject->Add<CloudDBManager>();
        parameters.LoadSettingsAsset<CloudDBSettings>(CloudDBManager::prefsPathFromResources,
                                                      [manager](auto settings) { manager->Initialize(settings); });
    }
};

}  // namespace zorvan
