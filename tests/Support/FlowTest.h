#pragma once

#include <string>
#include <vector>

#include "Support/GameTest.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

class RemoteConfig_Profile;

/// The whole game, with a hand on its app flow and ways to begin from a stored game.
class FlowTest : public GameTest {
public:
    /// For a run in this process.
    static GameFlow& Flow() { return *Handle(GameFlow::i()); }
    static Profile& Player() { return *Flow().Profile; }
    static LevelSession& Playing() { return *Flow().CurrentSession; }
    /// The remote values in force, to be changed in place.
    static RemoteConfig_Profile& Remote();
    /// The level ids of the history, in order.
    static std::vector<int> HistoryIds();

    /// Starts the game in this process, and stops on the splash as soon as the profile is loaded.
    void StartToProfile(const Arguments& arguments = {});
    void StartToMenu(const Arguments& arguments = {});
    /// Waits until the scene is active and the loading screen lets it be played.
    void Arrive(const std::string& scene);
    /// Ends the level in progress as a win, without playing it.
    void WinSession();

    /// Changes the shipped "GameBehaviour".
    void SetRules(std::string_view patch) { PatchAsset("Settings/GameBehaviour.json", patch); }
    /// Stores a returning player who won these levels in this order, changed by a merge patch.
    void StoreProfile(const std::vector<int>& wins, std::string_view patch = "{}");
    /// Stores a level in progress with two pairs left, changed by a merge patch.
    void StoreSession(int level, std::string_view patch = "{}");
    bool HasSave(const Path& name) const { return std::filesystem::exists(DataFolder() / name); }

private:
    void Store(const std::string& name, Json record, std::string_view patch);
};

}  // namespace zorvan
