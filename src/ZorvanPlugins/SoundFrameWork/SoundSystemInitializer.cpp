/*
 * Puts a store and a system on a new `_SoundSystem` object, then asks for their two settings
 * assets. The first sets up the system and its channels, the second fills the store. Without a
 * `GameFlow_Template` instance nothing is made.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundSystemInitializer.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void SoundSystemInitializer::Initialize(const ZorvanInitParameters& parameters) {
    if (!GameFlow_Template::i()) return;
    SceneObject& object = SceneObject::Create("_SoundSystem");
    const Handle store(object.Add<SoundStore>());
    const Handle system(object.Add<SoundSystem>());

    parameters.LoadSettingsAsset<SoundSettings>(SoundSystem::prefsPathFromResources, [system, store](auto settings) {
        system->Initialize(settings, store.Get());
        if (const Profile* profile = GameFlow_Template::CurrentProfile()) {
            // Has to follow `Initialize`, which copies the asset's master volumes over the
            // system's own and would overwrite the player's choice.
            system->InitializeVolumes(profile->Settings.MasterSoundVolume(), profile->Settings.MasterMusicVolume());
        }
    });
    // Assets arrive in the order they were asked for.
    parameters.ReadyAfterLoading<SoundStoreSettings>(SoundStore::prefsPathFromResources,
                                                     [store](auto settings) { store->Initialize(settings); });
}

}  // namespace zorvan
