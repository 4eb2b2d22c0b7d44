/*
 * Waits for the particle settings to load, then makes the coin object from the prefab they name,
 * keeps it across scene changes and hands the settings to its manager.
 */
#pragma once

#include "ZorvanPlugins/Particles/ParticleManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Makes the object that flies coins.
class ParticleSystemInitializer : public Module<ParticleSystemInitializer> {
public:
    static constexpr auto Name = "Particles";
    static constexpr bool isRequiredZorvan = true;
    static constexpr auto ScriptingSymbol = "Z_PAR";

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.ReadyAfterLoading<ParticleManagerSettings>(ParticleManager::prefsPathFromResources, MakeManager);
    }

private:
    /// Without its settings the game goes on with no flying coins.
    static void MakeManager(std::shared_ptr<ParticleManagerSettings> settings) {
        // Covers both failed settings and settings that name no prefab.
        if (!settings || !settings->ParticlesSystemPrefab) return;
        SceneObject& object = settings->ParticlesSystemPrefab.Instantiate();
        object.KeepAcrossScenes();
        object.rect.SetScale(1);
        // The settings are moved only here, after the prefab has been read through them.
        if (auto* manager = object.Get<ParticleManager>()) manager->Initialize(std::move(settings));
    }
};

}  // namespace zorvan
