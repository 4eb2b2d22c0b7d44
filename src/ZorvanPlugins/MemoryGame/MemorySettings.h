#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "ZorvanPlugins/MemoryGame/Categories.h"
#include "ZorvanPlugins/MemoryGame/LevelDesign.h"

namespace zorvan {

/// The look of one category.
struct CategorySettings {
    Categories category = Categories::ANIMALS;
    /// Without a list of its own, a category has the pictures of the atlas of its name.
    std::vector<Sprite> spriteList;
    /// The background fades from the first colour at the top to the second at the bottom.
    Color backgroundColor, backgroundBottomColor;
    /// The back of a card, and the darker lip below it.
    Color cardColor, cardBorderColor;
    /// What is printed on the back.
    Sprite icon;
    Color iconColor;

    /// So many pictures in random order. They repeat only when the category has too few.
    std::vector<Sprite> GetRandomList(int size) const;

    void Fields(JsonFields& field);
    void OnAfterDeserialize();
};

/// The number of pairs from a level onward. The last entry that a level has reached counts.
using MemoryLevelsSerializedDictionary = SerializableDictionary<int, int>;

/// The layouts of the board and the looks of the categories.
struct MemorySettings {
    /// What the board holds.
    static constexpr int MaxPairs = 24;

    /// Groups the layouts by size.
    void Initialize();
    /// Reads "1:2;6:6;11:8" into `PairsPerLevel`. A bad or repeated entry is skipped.
    void InitializeParsePairsPerLevel(std::string_view text);

    int GetLevelSize(int levelID) const;
    const LevelDesign* GetRandomLevelPerSize(int size) const;
    const LevelDesign* GetLevelPerSizeEasy(int size) const;
    std::vector<Sprite> GetSpritesByCategory(Categories cat, int size) const;
    Color GetBackgroundColor(Categories cat) const;
    const CategorySettings* GetCategorySettings(Categories cat) const;

    void Fields(JsonFields& field);

    MemoryLevelsSerializedDictionary PairsPerLevel;
    /// A level whose id is a multiple of this is special; with 0 or less, none is.
    int specialLevels = 0;
    std::vector<LevelDesign> LevelsEditor;
    std::map<int, std::vector<LevelDesign>> levelsPerSize;
    std::vector<CategorySettings> categoriesSprites;
};

}  // namespace zorvan
