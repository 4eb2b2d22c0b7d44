#include "App/Runtime.h"

#include <random>

#include "App/Modules.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scenes.h"
#include "Screens/Screens.h"

namespace zorvan {

Runtime::Runtime(const Options& options) : device_(options), services_(options) {
    Random::Seed(options.seed.value_or(options.driven ? 1 : std::random_device()()));
    // The window's first event gives the screen its size, before anything is built on it.
    engine_->RunFrame(0, false);
}

// Destroy hooks may still call services, and background work may still be using them.
Runtime::~Runtime() {
    engine_.reset();
    device_.StopBackgroundWork();
}

void Runtime::OpenGame() {
    RegisterScreens();
    AttachModules();
    Scenes::Load("Splash");
}

}  // namespace zorvan
