#pragma once

#include <string>

#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class MenuController;
class Profile;

/// What every game's menu does: it reports to the app flow, starts the play, opens the common pop-ups and has the back
/// key ask twice before quitting.
class MenuController_Template : public SingletonNonPersistant<MenuController> {
public:
    bool BackToExit = true;
    std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
    /// Real seconds within which the second press quits.
    float BackToExit_Time = 3;

    /// Leads to the map, or into a level. `LevelIndex` counts only with a level selector and no map.
    virtual void PlayButtonClicked(int LevelIndex);
    /// The app flow calls this a frame after a new player has entered the menu.
    virtual void ShowNewProfile(const Profile& profile) = 0;

    void LoadLevelsMenuDirectly();
    void ShowSettings();
    void ShowQuestUI();
    void ShowRouletteUI();
    /// This game has neither of the phone's own screens.
    void ShowAchivementsUI() { CloseCookieNotice(); }
    void ShowLeaderboardsUI() { CloseCookieNotice(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    static void CloseCookieNotice();

private:
    void OnBackKey(bool popUpIsOpen);

    bool BackToExit_firstClick = false;
};

}  // namespace zorvan
