#pragma once

#include <array>
#include <memory>
#include <string>

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/Voltrim/ZorvanLinker.h"

namespace zorvan {

/// What a module gets for its set-up.
struct ZorvanInitParameters {
    /// The loader's object, which lives for the whole run and carries the managers.
    Handle<SceneObject> hostObject;
    /// Reports the module ready. Only the first call counts.
    Action Callback;

    /// Hands `loaded` the settings on a later frame, or null when there are none.
    template <class Settings>
    void LoadSettingsAsset(std::string key, std::function<void(std::shared_ptr<Settings>)> loaded) const {
        Assets::LoadLater<Settings>(std::move(key), {hostObject.Get(), std::move(loaded)});
    }

    /// The usual set-up: load the settings, `apply` them, report ready.
    template <class Settings>
    void ReadyAfterLoading(std::string key, std::function<void(std::shared_ptr<Settings>)> apply) const {
        LoadSettingsAsset<Settings>(std::move(key), [apply, ready = Callback](std::shared_ptr<Settings> settings) {
            apply(std::move(settings));
            ready();
        });
    }
};

/// Sets one module up. Derive from `Module`.
class ZorvanInitializer {
public:
    virtual ~ZorvanInitializer() = default;

    /// The module's built-in entry, for a registry that lacks it.
    virtual ZorvanLinker Link() const = 0;
    /// Runs once the module's dependencies are ready, and must see to it that `parameters.Callback` is called.
    virtual void Initialize(const ZorvanInitParameters& parameters) = 0;

    static void AttachToZorvanInitialization(std::string_view name, std::shared_ptr<ZorvanInitializer> initializer);
};

/// Base of the initializer `Self`, which states its `Name` and `ScriptingSymbol` (or `ScriptingSymbols()`), and
/// those of the values below that differ.
template <class Self>
class Module : public ZorvanInitializer {
public:
    static constexpr bool isRequiredZorvan = false;
    static constexpr bool NeedsInitialization = true;
    static constexpr std::array<const char*, 0> Dependencies{};

    static void Attach() { AttachToZorvanInitialization(Self::Name, std::make_shared<Self>()); }

    ZorvanLinker Link() const override {
        ZorvanLinker link{.ZorvanName = Self::Name,
                          .Required = Self::isRequiredZorvan,
                          .NeedsInitialization = Self::NeedsInitialization,
                          .Dependencies = {Self::Dependencies.begin(), Self::Dependencies.end()}};
        if constexpr (requires { Self::ScriptingSymbols(); }) {
            link.ScriptingSymbols = Self::ScriptingSymbols();
        } else {
            link.ScriptingSymbols = {{Self::ScriptingSymbol}};
        }
        return link;
    }

    /// A module with nothing to set up is ready at once.
    void Initialize(const ZorvanInitParameters& parameters) override { parameters.Callback(); }
};

}  // namespace zorvan
