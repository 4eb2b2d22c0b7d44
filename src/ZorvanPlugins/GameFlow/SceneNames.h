#pragma once

#include <array>
#include <string_view>

namespace zorvan {

/// The names of the game's scenes.
struct SceneNames {
    static constexpr auto splashSceneName = "Splash";
    static constexpr auto loadingSceneName = "LoadingScene";
    static constexpr auto menuSceneName = "Menu";
    static constexpr auto levelsMenuSceneName = "LevelsMenu";
    static constexpr auto gameSceneName = "Game";
    static constexpr auto TimeGameScene = "TimeGame";
    static constexpr auto MovesGameScene = "MovesGame";
    static constexpr auto ArcadeGameScene = "ArcadeGame";
    static constexpr auto CustomGameScene = "CustomGame";

    /// A level of the map is played in one of these three.
    static constexpr bool IsLevelScene(std::string_view name) {
        return name == gameSceneName || name == TimeGameScene || name == MovesGameScene;
    }

    /// By the order above. Empty for an index outside it.
    static constexpr const char* SceneAt(int index) {
        constexpr std::array InOrder{splashSceneName,     loadingSceneName, menuSceneName,
                                     levelsMenuSceneName, gameSceneName,    TimeGameScene,
                                     MovesGameScene,      ArcadeGameScene,  CustomGameScene};
        return index >= 0 && index < std::ssize(InOrder) ? InOrder[index] : "";
    }
};

}  // namespace zorvan
