/*
 * Prepares the layouts and pair counts, then answers lookups by level, size and category. Layouts
 * are loaded as a flat list and have to be grouped by Initialize before a lookup by size can find
 * them. Category lookups share one search, and pictures and background colour have fallbacks when
 * it finds nothing.
 */
#include "ZorvanPlugins/MemoryGame/MemorySettings.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

std::vector<Sprite> CategorySettings::GetRandomList(int size) const {
    // The result has its full length from the start, with a negative size taken as 0. Without
    // sprites to draw from, its entries stay blank.
    std::vector<Sprite> shuffled = spriteList, pictures(std::max(size, 0));
    Extensions::Shuffle(shuffled);
    // Three sprites for five places are taken in the order 0, 1, 2, 0, 1.
    for (std::size_t i = 0; i < pictures.size() && !shuffled.empty(); ++i) pictures[i] = shuffled[i % shuffled.size()];
    return pictures;
}

void CategorySettings::Fields(JsonFields& field) {
    field("category", category);
    field("backgroundColor", backgroundColor);
    field("backgroundBottomColor", backgroundBottomColor);
    field("cardColor", cardColor);
    field("cardBorderColor", cardBorderColor);
    field("icon", icon);
    field("iconColor", iconColor);
    field("spriteList", spriteList);
}

// Depends on `category` having been read, since that names the atlas.
void CategorySettings::OnAfterDeserialize() {
    if (spriteList.empty()) spriteList = Sprite::AllOf(EnumName(category));
}

void MemorySettings::Fields(JsonFields& field) {
    field("LevelsEditor", LevelsEditor);
    field("categoriesSprites", categoriesSprites);
}

void MemorySettings::Initialize() {
    // Clearing keeps a second call from listing layouts twice. It also invalidates the layout
    // pointers handed out earlier, which point into these groups.
    levelsPerSize.clear();
    for (const LevelDesign& layout : LevelsEditor) levelsPerSize[layout.size].push_back(layout);
}

void MemorySettings::InitializeParsePairsPerLevel(std::string_view text) {
    PairsPerLevel.Clear();
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() != 2) continue;
        const auto level = ParseInt(parts[0]), pairs = ParseInt(parts[1]);
        // The first entry for a level wins. The count is capped here, so "20:30" is stored as 24,
        // while counts below 1 are left for GetLevelSize to handle.
        if (level && pairs && !PairsPerLevel.ContainsKey(*level)) PairsPerLevel.Add(*level, std::min(*pairs, MaxPairs));
    }
}

int MemorySettings::GetLevelSize(int levelID) const {
    constexpr int SmallestGame = 2;
    int size = 0;
    // The last match in iteration order wins: with 1:2, 6:6 and 11:8 walked in that order, level 7
    // gets 6 pairs.
    for (const auto& [level, pairs] : PairsPerLevel) {
        if (level <= levelID) size = pairs;
    }
    // Covers a level before the first entry as well as a stored count of 0 or less.
    return size < 1 ? SmallestGame : size;
}

const LevelDesign* MemorySettings::GetRandomLevelPerSize(int size) const {
    if (!levelsPerSize.contains(size)) return nullptr;
    const std::vector<LevelDesign>& layouts = levelsPerSize.at(size);
    // A group is created only by adding a layout to it, so it has at least one to pick.
    return &layouts[Extensions::RandomIndex(layouts)];
}

// Takes the first layout listed for the size, so the order in `LevelsEditor` decides which one
// counts as easy.
const LevelDesign* MemorySettings::GetLevelPerSizeEasy(int size) const {
    return levelsPerSize.contains(size) ? &levelsPerSize.at(size).front() : nullptr;
}

std::vector<Sprite> MemorySettings::GetSpritesByCategory(Categories cat, int size) const {
    const CategorySettings* look = GetCategorySettings(cat);
    if (!look) {
        Trace::LogErrorFormat("La categoria {0} no existe en la lista de imagenes por categoria", EnumName(cat));
        // If this category is absent too, default settings still return a list of the requested
        // length, filled with blank sprites.
        look = GetCategorySettings(Categories::ANIMALS);
    }
    return look ? look->GetRandomList(size) : CategorySettings().GetRandomList(size);
}

Color MemorySettings::GetBackgroundColor(Categories cat) const {
    constexpr Color Neutral = Color::Hex(0xF3E6CF);
    const CategorySettings* look = GetCategorySettings(cat);
    return look ? look->backgroundColor : Neutral;
}

// The pointer leads into `categoriesSprites` and lasts only while that list is unchanged. Of two
// entries for one category, the first is used.
const CategorySettings* MemorySettings::GetCategorySettings(Categories cat) const {
    const auto found = std::ranges::find(categoriesSprites, cat, &CategorySettings::category);
    return found == categoriesSprites.end() ? nullptr : &*found;
}

}  // namespace zorvan
