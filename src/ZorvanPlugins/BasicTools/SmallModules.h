#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

/// Modules that have nothing to set up.
namespace zorvan {

class BasicSceneesInitializer : public Module<BasicSceneesInitializer> {
public:
    static constexpr auto Name = "Basic Scenes";
    static constexpr auto ScriptingSymbol = "Z_BS";
    static constexpr bool NeedsInitialization = false;
    static constexpr std::array Dependencies{"GameFlow: Data Load", "GameFlow: Start Game"};
};

/// The level map, whose components live in its scene.
class LevelsMenuInitializer : public Module<LevelsMenuInitializer> {
public:
    static constexpr auto Name = "LevelsMenu";
    static constexpr auto ScriptingSymbol = "Z_MAP";
    static constexpr bool NeedsInitialization = false;
    static constexpr auto Dependencies = BasicSceneesInitializer::Dependencies;
};

/// A place to try the loader out.
class ZorvanTest : public Module<ZorvanTest> {
public:
    static constexpr auto Name = "Zorvan Test";
    static constexpr auto ScriptingSymbol = "Z_TEST";
    static constexpr bool isRequiredZorvan = true;
    static constexpr std::array Dependencies{"Localization", "PopUps"};

    /// Left unbound, its entry is ready without waiting for its dependencies.
    static void Attach() {}
};

}  // namespace zorvan
