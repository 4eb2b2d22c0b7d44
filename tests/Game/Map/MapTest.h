#pragma once

#include "Engine/Assets/Assets.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/LevelsMenuManager.h"
#include "Game/Map/Panel/PopUpPanel_MenuLevel.h"
#include "Game/Map/TileButtonSlate.h"
#include "Screens/Map/LevelsMenu.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"

namespace zorvan {

/// The shipped map and level table without the rest of the game, for a player who has won nothing.
class MapTest : public TracedTest {
public:
    MapTest() {
        BBDDManager::Initialize(Assets::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
        ResolutionChecker::DeviceAutoRotate = true;
        Player().LevelHistory.clear();
    }

    static Profile& Player() { return *GameFlow::CurrentProfile(); }
    static GameBehaviour& Rules() { return *GameFlow::i()->gameBehaviour; }
    static LevelsMenuManager& Map() { return *Handle(LevelsMenuManager::i()); }
    static LevelsMenuScrollManager& Pager() { return *Handle(LevelsMenuScrollManager::i()); }
    static PopUpPanel_MenuLevel& Panel() { return *Handle(PopUpPanel_MenuLevel::i()); }
    static TileButtonSlate& Tile(int number) { return *Map().TileButtonSlate_Dictionary.at(number); }

    static void Win(int first, int last) {
        for (int level = first; level <= last; ++level) Player().LevelHistory.push_back(LevelProfile::Won(level));
    }

    /// `change` gets the scene once it is built, before it wakes.
    void Open(SceneObject::Builder change = [](SceneObject&) {}) {
        Scenes::Register("Map", [change](SceneObject& scene) {
            BuildLevelsMenu(scene);
            change(scene);
        });
        Scenes::Load("Map");
        // No text table is loaded, and reporting each missing title with its stack would take most of a test's time.
        CloudServices_Template::DependenciesValid = false;
        Frames(2);
        CloudServices_Template::DependenciesValid = true;
    }

    /// The active pages, as in "P0 L3".
    static std::string ActivePages() {
        std::string names;
        for (const auto& [mark, pages] :
             {std::pair{" P", Pager().TileCanvases_Portrait}, {" L", Pager().TileCanvases_Landscape}}) {
            for (std::size_t index = 0; index < pages.size(); ++index) {
                if (pages[index]->Object().IsActive()) names += mark + std::to_string(index);
            }
        }
        return names.empty() ? names : names.substr(1);
    }

    void Resize(int width, int height) {
        driver->Resize(width, height);
        Frames(2);
    }

    void DragAndLift(Vec2 from, Vec2 to) {
        driver->Press(from);
        for (int step = 1; step <= 12; ++step) driver->Move(Lerp(from, to, step / 12.0f));
        driver->Release();
    }
};

}  // namespace zorvan
