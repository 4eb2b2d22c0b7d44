#pragma once

#include <string>

#include "ZorvanPlugins/Events/GEvent.h"

/// What the app flow tells the other modules.
namespace zorvan {

class LevelSession;
class Profile;
enum class GameMode;

struct GEvent_GF_SceneChange : GEvent<GEvent_GF_SceneChange> {
    std::string sceneName;
};

/// A level or an arcade run is about to start.
struct GEvent_GF_PlayerGoesIntoNewSession : GEvent<GEvent_GF_PlayerGoesIntoNewSession> {
    int level_id = 0;
    GameMode gameMode{};
};

/// The splash has ended with no level to resume.
struct GEvent_GF_AfterSplash : GEvent<GEvent_GF_AfterSplash> {};

struct GEvent_GF_AppPause : GEvent<GEvent_GF_AppPause> {
    bool pause = false;
};

/// A finished session is being closed.
struct GEvent_GF_PlayerFinishSession : GEvent<GEvent_GF_PlayerFinishSession> {
    LevelSession* session = nullptr;
    int CurrentCoins = 0;
};

/// The splash of a new profile has ended.
struct GEvent_GF_NewUser : GEvent<GEvent_GF_NewUser> {
    std::string lang;
};

/// The profile is taking in a session's results.
struct GEvent_MergeSessionResults : GEvent<GEvent_MergeSessionResults> {
    LevelSession* levelSession = nullptr;
    Profile* profile = nullptr;
};

/// The experience before and after a merge.
struct GEvent_Data_Exp : GEvent<GEvent_Data_Exp> {
    int initialExp = 0;
    int exp = 0;
    int level = 0;
    bool newLevel = false;
};

}  // namespace zorvan
