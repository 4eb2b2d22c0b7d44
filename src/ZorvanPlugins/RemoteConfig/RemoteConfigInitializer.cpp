/*
 * Adds the remote configuration manager, loads its settings and passes it the app's version data
 * together with the module's ready callback, which the manager runs once it has models.
 */
#include "ZorvanPlugins/RemoteConfig/RemoteConfigInitializer.h"

#include "ZorvanPlugins/GameFlow/GameBehaviour.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigSettings.h"

namespace zorvan {

void RemoteConfigInitializer::Initialize(const ZorvanInitParameters& parameters) {
    const Handle<RemoteConfigManager> manager = parameters.hostObject->Add<RemoteConfigManager>();
    parameters.LoadSettingsAsset<RemoteConfigSettings>(
        RemoteConfigManager::prefsPathFromResources, [manager, ready = parameters.Callback](auto settings) {
            const auto app = Assets::Load<GameBehaviour>("GameBehaviour");
            // Without the asset the version is -1, which is older than a remote version of 1.
            manager->Initialize(settings, app ? app->VersionCode : -1, app && app->ForceNewProfile, ready);
        });
}

}  // namespace zorvan
