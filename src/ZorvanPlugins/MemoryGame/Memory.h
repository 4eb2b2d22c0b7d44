#pragma once

#include <memory>
#include <vector>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/MemoryGame/MemorySettings.h"

namespace zorvan {

enum class GameMode;

/// What a level looks like: its pairs, its mode, its category, its layout, its pictures and colours.
class Memory : public Singleton<Memory> {
public:
    static constexpr auto prefsPathFromResources = "MemorySettings";

    /// Takes the pair counts and the special levels from the remote configuration, once for the whole run.
    void Initialize(std::shared_ptr<MemorySettings> settingsAsset);

    /// The number of pairs, from 1 to 24.
    int GetLevelSize(int levelID) const { return settings->GetLevelSize(levelID); }
    /// The time or the moves mode, drawn anew, for a special level; otherwise the app flow's current mode.
    GameMode GetGameMode(int level_id) const;
    /// Any but the category of the running arcade session, or of the last level played.
    Categories GetRandomCategory(bool arcadeMode) const;
    Categories GetEasyModeCategory(int levelID) const;

    /// A random layout for so many pairs, and the plainest one. Null when there is none.
    const LevelDesign* GetLevelDesign(int size) const { return settings->GetRandomLevelPerSize(size); }
    const LevelDesign* GetLevelDesignEasy(int size) const { return settings->GetLevelPerSizeEasy(size); }

    /// So many different pictures, in random order.
    std::vector<Sprite> GetSpriteList(Categories cat, int size) const {
        return settings->GetSpritesByCategory(cat, size);
    }
    Color GetBackgroundColor(Categories cat) const { return settings->GetBackgroundColor(cat); }
    /// Null for a category without an entry.
    const CategorySettings* GetCategorySettings(Categories cat) const { return settings->GetCategorySettings(cat); }

    std::shared_ptr<MemorySettings> settings;
};

}  // namespace zorvan
