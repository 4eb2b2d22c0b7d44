#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

/// What the controller of any level does when the level ends: it closes the session through the app flow, and keeps
/// the action that the rules choose to follow, for `Post_LevelFinished` to run.
class LevelController : public Component {
public:
    struct GCCheckListItem;

    struct GCCheckParameters {
        int LevelID = 0;
        /// A checker reports here whether its thing happened, and its `ID`.
        zorvan::Callback<bool, int> Callback;
        int ID = 0;
        const std::vector<GCCheckListItem>* CheckList = nullptr;
        bool IsGameSceneStarted = false;
    };
    using GCCheckListDelegate = Callback<const GCCheckParameters&>;

    /// One of the things that may happen before a level starts.
    struct GCCheckListItem {
        std::string Name;
        GCCheckListDelegate Checker;
        float Delay = 0;
        /// It is passed over when one of these has happened.
        std::vector<std::string> AvoidOtherChecks;
        bool Happened = false, Checked = false;

        bool PassCheckOthers(const std::vector<GCCheckListItem>& list) const;
    };

    /// The last level whose end was processed.
    static inline int LastIDLevel = 0;

    /// Where the coins of the game's last level fly from.
    Handle<SceneObject> WinButton_Transform;
    /// For a scene that is run by itself.
    int Test_Level = 1;
    Language Test_Language = Language::English;
    bool isLevelFinished = false;
    /// Empty until the level ends.
    Action AfterLevel_Callback;
    std::vector<GCCheckListItem> InitializeCheckList;

    /// Null without an app flow. The end of the level replaces it by a new one.
    static std::shared_ptr<LevelSession> currentSession();

    virtual void LevelFinished();
    /// Leaves the level that has ended, as often as it is called.
    virtual void Post_LevelFinished();
    /// Leaves the level by the player's choice.
    virtual void PlayerBackToMenu();

    /// Records the answer of item `id` and runs the next; -1 begins the list. `GameStart` follows the last.
    void LaunchCheckList(bool happened, int id);

    void OnWake() override;
    void OnStart() override;

protected:
    /// Each chooses what follows the level.
    virtual void PlayerWon_NoLevelsMenu_GoToNextLevel();
    virtual void PlayerWon_LevelsMenu_GoToNextLevel();
    virtual void PlayerWon_NoLevelsMenu_BackToMenu();
    virtual void PlayerWon_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_BackToMenu();
    virtual void PlayerLost_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_RestartLevel();
    virtual void PlayerLost_NoLevelsMenu_GoToNextLevel();
    virtual void PlayerLost_LevelsMenu_RestartLevel();
    virtual void GameStart(const GCCheckParameters&) {}

    static auto WinMode() { return GameFlow::Rules().WinGameBehaviour; }
    static auto WinModeLevelsMenu() { return GameFlow::Rules().WinGameBehaviourMenuLevels; }
    static auto LoseMode() { return GameFlow::Rules().LoseGameBehaviour; }
    static auto LoseMergeMode() { return GameFlow::Rules().MergeWhenLoseBehaviour; }
    static auto UnlockLevelMode() { return GameFlow::Rules().UnlockLevelMode; }
    static auto UnlockTileMode() { return GameFlow::Rules().UnlockTileMode; }
    static bool UseLevelsMenu() { return GameFlow::Rules().UseMenuLevels; }
    static bool AutoLevelFinished() { return GameFlow::Rules().AutoLevelFinished; }
    static bool BackButtonTakesToMenu() { return GameFlow::Rules().BackButtonTakesToMenu; }
    static int xStars() { return GameFlow::Rules().xStars; }

    /// Throws when there is none.
    static GameFlow& Flow() { return *Handle(GameFlow::i()); }
    static LevelSession& Session();

    /// Of the level that has ended, whose session is gone by the time they are needed.
    int temporal_myLevelID = 1, temporal_Level = 0, temporal_tile = 0;
    bool temporal_LastLevelOnTile = false;

private:
    void RememberLevel(const LevelSession& session);
    void CloseLostSession();
    void RouteWin();
    void RouteLoss();
    void SetAfterLevel(std::function<void()> action);
    void GoToNextLevelOnMap();
};

/// A level controller that its scene reaches as a `T`, through `i`.
template <class T>
class GameController_Template : public LevelController, public HasInstance<T> {
public:
    void OnWake() override {
        if (!this->_instance) this->SetInstance(static_cast<T*>(this));
        LevelController::OnWake();
    }
};

}  // namespace zorvan
