/*
 * Brings the game to a known point, either by starting it and waiting or by writing save files for
 * a later start to find. The stored records are built as JSON with defaults, then changed by the
 * caller's patch and written enciphered through `WriteSave`. Waits that run out of time throw,
 * which ends the test.
 */
#include "Support/FlowTest.h"

#include <nlohmann/json.hpp>

#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

/// Adds where a level lies on the shipped map, under the given keys.
Json WithMapPlace(Json record, int level, const char* positionKey, const char* tileKey) {
    // The map has rows of five, and both numbers count from 1: level 5 gets position 5 on tile 1,
    // and level 7 gets position 2 on tile 2.
    record[positionKey] = (level - 1) % 5 + 1;
    record[tileKey] = (level - 1) / 5 + 1;
    return record;
}

}  // namespace

RemoteConfig_Profile& FlowTest::Remote() {
    return *RemoteConfigManager::Profile_RCSettings;
}

std::vector<int> FlowTest::HistoryIds() {
    std::vector<int> ids;
    for (const LevelProfile& entry : Player().LevelHistory) ids.push_back(entry.Parameters.ID);
    return ids;
}

void FlowTest::StartToProfile(const Arguments& arguments) {
    Start(arguments);
    // The null check has to come first, since `Flow()` dereferences the instance.
    if (!StepUntil([] { return !GameFlow::isInstaceNull() && Flow().Profile; })) {
        throw std::runtime_error("the profile was not loaded");
    }
}

void FlowTest::StartToMenu(const Arguments& arguments) {
    Start(arguments);
    Arrive("Menu");
}

void FlowTest::Arrive(const std::string& scene) {
    // An active scene may still be covered by the loading screen, so both must hold. The manager
    // is asked only once the scene is the right one.
    const auto arrived = [&] { return Scenes::ActiveName() == scene && !LoadingScreenManager::i()->isLoading(); };
    if (!StepUntil(arrived, 20)) throw std::runtime_error("waited for " + scene + " in " + Scenes::ActiveName());
}

void FlowTest::WinSession() {
    // The cards and the flag are set before `FinishSession`, so that it finds a level that is
    // over.
    Playing().CardsData.clear();
    Playing().FinishedSession = true;
    Flow().FinishSession(false);
}

void FlowTest::StoreProfile(const std::vector<int>& wins, std::string_view patch) {
    Json history = Json::array();
    for (const int level : wins) {
        // The size is read before the entry is added, so the entries are numbered from 0: wins of
        // {3, 7} get 0 and 1. A level given twice gets two entries.
        const Json entry{{"Beated", 1}, {"Parameters", {{"ID", level}}}, {"_sessionFinished_binary", history.size()}};
        history.push_back(WithMapPlace(entry, level, "Level", "Tile"));
    }
    // A patch that names "_LevelHistory" replaces the whole history made from `wins`, since merge
    // patches do not merge arrays.
    Store(Profile::FileName, {{"VersionCode", 4}, {"NewProfile", false}, {"_LevelHistory", history}}, patch);
}

void FlowTest::StoreSession(int level, std::string_view patch) {
    const Json session{{"NewSession", false},
                       {"_Parameters", {{"ID", level}, {"SceneName", "Game"}, {"NumPairs", 3}}},
                       {"CardsData", Json::parse(R"([{"ID": 0}, {"ID": 2}])")}};
    Store(LevelSession::FileName, WithMapPlace(session, level, "_level", "_tile"), patch);
}

void FlowTest::Store(const std::string& name, Json record, std::string_view patch) {
    // Set before the patch is applied, so that a patch can still change or remove it.
    record["FirstSave"] = true;
    record.merge_patch(Json::parse(patch));
    WriteSave(name, record);
}

}  // namespace zorvan
