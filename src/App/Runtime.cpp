#include "App/Runtime.h"

#include <future>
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
    const auto load = [] {
        RegisterScreens();
        AttachModules();
        Scenes::Load("Splash");
    };
    if (!device_.HasWindow()) return load();
    // Opening a window takes longer than the whole first picture, which is prepared meanwhile.
    std::future<void> firstPicture = std::async(std::launch::async, [&] {
        load();
        engine_->RunFrame(0, true);
    });
    device_.OpenWindow();
    firstPicture.get();
    device_.ShowWindow();
}

}  // namespace zorvan
