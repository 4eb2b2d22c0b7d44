/*
 * Creates the sign-in manager and loads its settings, passing the module's callback on to the
 * manager, which calls it at the end of InitializeAuth.
 */
#pragma once

#include "ZorvanPlugins/Auth/AuthManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Adds the sign-in manager, and is ready when that has its configuration.
class AuthInitializer : public Module<AuthInitializer> {
public:
    static constexpr auto Name = "Authentication";
    static constexpr auto ScriptingSymbol = "Z_AUT";
    static constexpr std::array Dependencies{"CloudServices", "CloudDB"};

    void Initialize(const ZorvanInitParameters& parameters) override {
        // Set before the settings are requested, because InitializeAuth calls it as soon as they
        // are applied. It is static, so it needs no manager yet.
        AuthManager::OnAuthInitialized = parameters.Callback;
        const Handle auth = parameters.hostObject->Add<AuthManager>();
        parameters.LoadSettingsAsset<AuthSettings>(AuthManager::prefsPathFromResources,
                                                   [auth](auto settings) { auth->Initialize(settings); });
    }
};

}  // namespace zorvan
