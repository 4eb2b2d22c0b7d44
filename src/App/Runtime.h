#pragma once

#include <optional>

#include "App/DesktopDevice.h"
#include "App/ServiceWiring.h"
#include "Engine/Engine.h"

namespace zorvan {

/// The device, the outside services and the engine, with an empty scene: what the game, `drive` and tests run on.
class Runtime {
public:
    /// Throws one clear line when the game cannot run here.
    explicit Runtime(const Options& options);
    ~Runtime();

    /// Registers the screens, attaches the modules and has the next frame open the splash. A real display's window
    /// opens now, with the splash's first picture.
    void OpenGame();

    DesktopDevice& Device() { return device_; }
    Engine& GetEngine() { return *engine_; }

private:
    DesktopDevice device_;
    ServiceWiring services_;
    std::optional<Engine> engine_{std::in_place};
};

}  // namespace zorvan
