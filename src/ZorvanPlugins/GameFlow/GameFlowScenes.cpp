/*
 * Requests scene changes and does the work that is due once the menu or the map has loaded. Each
 * change goes either through the loading screen or straight to the engine, and is announced by an
 * event after it has been requested. When the menu loads, a new profile is welcomed and a finished
 * session is closed; arriving at the map ends arcade mode.
 */
#include "Game/Menu/MenuController.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void GameFlow_Template::ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback) {
    if (sceneName == levelsMenuSceneName) LeaveArcadeMode();
    if (Mode == LoadingMode::LoadingScreen) {
        LoadingScreenManager::LoadScene(sceneName, std::move(callback));
    } else {
        // The engine opens every scene early in the next frame, so the two plain modes come to the same.
        Scenes::Load(sceneName);
        // There is one slot, so another plain scene change overwrites a callback that is still
        // waiting here.
        unicoCallback = std::move(callback);
    }
    GEvent_GF_SceneChange{.sceneName = sceneName}.FireEvent("GameFlow: Changing Scene");
}

// The session's own scene counts only once the session has started.
bool GameFlow_Template::IsGameScene(std::string_view sceneName) const {
    return IsLevelScene(sceneName) ||
           (CurrentSession && !CurrentSession->NewSession && sceneName == CurrentSession->Parameters.SceneName);
}

bool GameFlow_Template::IsOtherScene(std::string_view sceneName) {
    return sceneName != splashSceneName && sceneName != menuSceneName && sceneName != gameSceneName &&
           sceneName != levelsMenuSceneName;
}

void GameFlow_Template::MenuLoaded() {
    // Cleared before the save, so the stored profile is no longer new and the panel is not offered
    // again.
    if (std::exchange(Profile->NewProfile, false)) {
        SaveProfile();
        // Delayed by a frame, and `MenuController` is looked up only then.
        AfterFrame([this] {
            if (NewProfilePanel() && MenuController::i()) MenuController::i()->ShowNewProfile(*Profile);
        });
    }
    if (CurrentSession && CurrentSession->IsOver()) {
        AfterFrame([this] {
            // Asked again because the session may have been closed or replaced during the frame.
            if (CurrentSession->IsOver()) SessionDispose(false, false);
        });
    }
    FireOnMenuSceneLoaded();
}

void GameFlow_Template::FireOnMenuLevelsSceneLoaded() {
    LeaveArcadeMode();
    OnMenuLevelsSceneLoaded.Raise();
}

/// The map shows and starts ordinary levels.
void GameFlow_Template::LeaveArcadeMode() {
    if (GameMode == zorvan::GameMode::ARCADE) GameMode = zorvan::GameMode::NORMAL;
}

}  // namespace zorvan
