#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/GameFlow/GameBehaviourProperties.h"
#include "ZorvanPlugins/GameFlow/Records/GameMode.h"
#include "ZorvanPlugins/GameFlow/SceneNames.h"

namespace zorvan {

class GameFlow;
class LevelSession;
class Profile;
struct LevelProfile;

using ProfileChangedHandler = Callback<Profile&>;

/// The app flow. It owns the profile and the level session for the whole run, leads from the splash to the menu, into
/// levels and back, and answers the back key, pauses and quitting.
class GameFlow_Template : public Component,
                          public HasInstance<GameFlow>,
                          public GameBehaviourProperties,
                          public SceneNames {
public:
    static constexpr auto GameBehaviour_ResourcesLocation = "GameBehaviour";
    /// The level id that stands for the profile's next level.
    static constexpr int NextLevel = -1;
    static constexpr auto SaveFailedText = "<SAVE_FAILED>";

    /// Null while the loader has yet to add it, and once it is destroyed. With no loader at all, as in a scene that is
    /// run by itself, a testing app flow is built, which leaves the save files alone.
    static GameFlow* i();
    static GameFlow* instance() { return i(); }
    /// Looks for none and builds none.
    static bool isInstaceNull();
    /// Null until it is loaded.
    static zorvan::Profile* CurrentProfile();
    /// The defaults without an app flow.
    static const GameBehaviour& Rules();
    static zorvan::GameMode CurrentMode();

    static inline bool isThisInstanceTest = false;
    static inline bool ApplicationIsQuitting = false;

    /// Both are null until they are loaded. The session is replaced by a new one whenever it is closed.
    std::shared_ptr<zorvan::Profile> Profile;
    std::shared_ptr<LevelSession> CurrentSession;
    /// The mode chosen in the menu.
    zorvan::GameMode GameMode = zorvan::GameMode::NORMAL;
    /// The back key is ignored.
    bool NoAndroidBack = false;

    Event<> OnStartSession, OnBeforeSessionFinish, OnAfterSessionFinish, OnMenuLevelsSceneLoaded, OnMenuSceneLoaded;
    /// With whether a pop-up is open.
    Event<bool> OnAndroidBackButtonPress;
    Event<zorvan::Profile&> OnProfileChanged;

    /// Loads the session and the profile and starts the splash animation. Outside the splash it never calls back.
    void Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback);
    /// Leaves the splash once its animation is over.
    void StartGame() { Start(_StartGame()); }
    void LoadSession();
    /// Replaces the profile by a copy of this one and saves it.
    void ModifyProfile(const zorvan::Profile& modifiedProfile);
    void SaveAndQuit();

    /// `callback` runs when the new scene has woken.
    void ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback = {});
    void ChangeScene(int sceneIndex, LoadingMode Mode, Action callback = {}) {
        ChangeScene(SceneAt(sceneIndex), Mode, std::move(callback));
    }
    /// By name or by index.
    void ChangeSceneWithLoadingScreen(const auto& scene, Action callback = {}) {
        ChangeScene(scene, LoadingMode::LoadingScreen, std::move(callback));
    }

    static const std::string& CurrentScene() { return Scenes::ActiveName(); }
    static bool IsSplashScene() { return CurrentScene() == splashSceneName; }
    static bool IsMenuScene() { return CurrentScene() == menuSceneName; }
    static bool IsLoadingScene() { return CurrentScene() == loadingSceneName; }
    static bool IsLevelsMenu() { return CurrentScene() == levelsMenuSceneName; }
    bool isGameScene() const { return IsGameScene(CurrentScene()); }
    static bool isOtherScene() { return IsOtherScene(CurrentScene()); }
    /// The scene of a level, or that of the started session.
    bool IsGameScene(std::string_view sceneName) const;
    static bool IsOtherScene(std::string_view sceneName);

    /// The menu calls this as it wakes.
    void MenuLoaded();
    void FireOnMenuLevelsSceneLoaded();
    void FireOnMenuSceneLoaded() { OnMenuSceneLoaded.Raise(); }
    void FireOnStartSession() { OnStartSession.Raise(); }

    /// Plays a level, or resumes it.
    void GoToGame(int level_id);
    void GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile, bool finalLevel);
    /// Closes a finished session, with its events; drops one that is in progress.
    void FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Merges the session into the profile when that is due, and stores it.
    void SessionDispose(bool noUI, bool fromMenu, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Closes the session without merging it.
    void SessionDiscard(bool Store);
    /// Gives the session its history entry, when it earns one, and begins a new session.
    void StoreSession();
    /// Deletes the stored session and stops saving the current one, which no later start is to resume.
    void ForgetStoredSession();
    void BackToMenu(bool Discard);
    void BackToLevelsMenu(bool Discard);

    /// Null for an empty history.
    LevelProfile* GetLastLevelHistory();
    void RemoveLastLevelHistory();
    static int NumberOfLevels();

    /// Deletes a save file and its twin. True when either existed.
    static bool DeleteSavedFile(const std::string& SAVE_FILE);
    static bool CheckIfSavedFile(const std::string& SAVE_FILE);

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveAndQuit(); }

protected:
    /// Gives a testing app flow its session.
    virtual void ThisInstanceIsTest() = 0;
    /// Runs once a new profile is loaded.
    virtual void FirstInit() = 0;
    /// Brings the profile from the version before up to this one.
    virtual void AdaptGame(int version) = 0;
    /// Runs before the profile's progress is moved by `delta` levels.
    virtual void FixMatchProfileToSession([[maybe_unused]] int delta) {}

    /// Replaces the session by a new one.
    void RenewSession();
    void AnnounceNewSession(int level_id);
    void EnterSessionScene(bool fromGameScene);

private:
    static void BuildTestingFlow();

    void LoadProfile();
    void CheckVersion();
    void CheckDiscrepancy();
    bool AllowsSession(int nextLevel) const;
    void MatchProfileToSession(int nextLevel);
    Routine _StartGame();
    void FinishSplash();
    void ResumeStoredSession();
    void SaveProfile();
    /// Tells the player once a run, as soon as a toast can be shown; each later save tries again all the same.
    void OnSaveFailed();
    Routine TellSaveFailed();

    int ResolveLevel(int level_id);
    bool ClosesOnLeaving() const { return !GB_SessionPersists() || GB_BackFromGameDiscardsSession(); }
    bool LeaveSession();
    void LeaveArcadeMode();

    /// Runs at the next change of the active scene.
    Action unicoCallback;
    bool IgnoreFirstPause = true;
    bool saveFailureTold_ = false;
};

}  // namespace zorvan
