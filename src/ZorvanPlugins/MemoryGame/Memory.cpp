/*
 * Chooses the mode and category of a level from the settings asset, the remote configuration and
 * the app flow. Initialize has to run first, because the other methods read the settings without a
 * check.
 */
#include "ZorvanPlugins/MemoryGame/Memory.h"

#include "Engine/Core/Enum.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

// An arcade request without a running session falls back to the last category.
Categories CurrentCategory(bool arcadeMode) {
    GameFlow* flow = GameFlow::i();
    if (!flow) return Categories::ANIMALS;
    return arcadeMode && flow->CurrentSession ? flow->CurrentSession->Parameters.Category : flow->GetLastCategory();
}

}  // namespace

void Memory::Initialize(std::shared_ptr<MemorySettings> settingsAsset) {
    // Settings already held win over the asset; with neither, defaults are made, so the pointer is
    // set from here on.
    if (!settings) settings = settingsAsset ? std::move(settingsAsset) : std::make_shared<MemorySettings>();
    settings->Initialize();
    settings->specialLevels = RemoteConfigManager::GamePlaySettings().SPECIAL_LEVELS;
    settings->InitializeParsePairsPerLevel(RemoteConfigManager::LevelSettings().LEVEL_PARAMETERS);
}

GameMode Memory::GetGameMode(int level_id) const {
    constexpr int TimePercent = 51;
    // The first test keeps a period of 0 out of the modulo. With 10, levels 10 and 20 are special.
    if (settings->specialLevels > 0 && level_id % settings->specialLevels == 0) {
        return Random::Range(0, 100) < TimePercent ? GameMode::SPECIAL_EVENT_TIME : GameMode::SPECIAL_EVENT_MOVES;
    }
    return GameFlow::CurrentMode();
}

Categories Memory::GetRandomCategory(bool arcadeMode) const {
    std::vector<Categories> others = EnumValues<Categories>();
    std::erase(others, CurrentCategory(arcadeMode));
    return Extensions::RandomItem(others);
}

Categories Memory::GetEasyModeCategory(int levelID) const {
    const int period = RemoteConfigManager::GamePlaySettings().EASY_MODE_CHANGE_THEME_LEVELS;
    std::vector<Categories> themes = RemoteConfigManager::LevelSettings().EASY_CATEGORIES;
    std::erase_if(themes, [](Categories theme) { return !IsEnumerator(theme); });
    if (period <= 0 || themes.empty()) return GetRandomCategory(false);
    // With a period of 5 and three themes, levels 0 to 4 take the first, 5 to 9 the second, and
    // level 15 the first again, as 15 / 5 % 3 = 0. Negative ids count as 0.
    return themes[std::max(levelID, 0) / period % themes.size()];
}

}  // namespace zorvan
