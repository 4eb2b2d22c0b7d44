/*
 * Holds the shipped assets and the code that uses them against each other, mostly without playing
 * the game. Three tests take the string literals that ShippedFiles.h finds in the sources or
 * settings, keep those that look like a reference, and look them up in the real sprites, sounds or
 * member names. The picture and sound tests count what they looked up, so that a filter which no
 * longer matches a single literal fails instead of passing unnoticed. The memory game's settings
 * are loaded and checked as data, and the last test starts the game and expects a clean log.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "Content/ShippedFiles.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Enum.h"
#include "Support/EngineTest.h"
#include "Support/GameTest.h"
#include "ZorvanPlugins/MemoryGame/MemorySettings.h"
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"

namespace zorvan {
namespace {

using ShippedAssets = EngineTest;
using ShippedGame = GameTest;

// Goes down through objects and arrays alike, and a plain value ends the recursion. For an array,
// items() gives the indexes as names, so only an object's names are kept: {"a": [{"b": 1}]} yields
// a and b, but not 0.
void CollectMemberNames(const Json& value, std::set<std::string>& names) {
    if (!value.is_structured()) return;
    for (const auto& [name, member] : value.items()) {
        if (value.is_object()) names.insert(name);
        CollectMemberNames(member, names);
    }
}

TEST_F(ShippedAssets, SettingsParseAndHaveNoMemberThatNothingReads) {
    std::set<std::string> known;
    // Only the sources count here. ShippedLiterals would bring in the settings' own strings, and
    // then a member would vouch for itself.
    for (const Literal& literal : SourceLiterals()) known.insert(literal.text);

    for (const Path& file : ShippedFiles("assets/Settings", ".json")) {
        const Result<Json> settings = ParseJson(ReadFile(file));
        ASSERT_TRUE(settings) << file << ": " << settings.Reason();
        std::set<std::string> members;
        CollectMemberNames(*settings, members);
        for (const std::string& member : members) EXPECT_TRUE(known.contains(member)) << member << " in " << file;
    }
}

TEST_F(ShippedAssets, EveryPictureThatIsAskedForExists) {
    int checked = 0;
    for (const Literal& literal : ShippedLiterals()) {
        const std::string atlas = literal.text.substr(0, literal.text.find('/'));
        // A name that ends in a slash or a dash, or holds a format, is completed at run time.
        const bool isWhole =
            !literal.text.ends_with('/') && !literal.text.ends_with('-') && literal.text.find('{') == std::string::npos;
        // "Kit/disc" gives the atlas "Kit" and is checked if Atlases/Kit.json can be read. Without
        // a slash, find returns npos and the atlas is the whole text, which is how ordinary
        // strings drop out.
        if (atlas == literal.text || !isWhole || !Assets::Read("Atlases/" + atlas + ".json")) continue;
        EXPECT_TRUE(Sprite::Exists(literal.text)) << literal.text << " at " << literal.where;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedAssets, EverySoundThatIsPlayedExists) {
    SoundStore& store = SceneObject::Create("Sounds").Add<SoundStore>();
    store.Initialize(Assets::Load<SoundStoreSettings>(SoundStore::prefsPathFromResources));
    // An alias is known by its place: in a call that plays one, or as the value of something named a sound.
    const testing::Matcher<const std::string&> leadsToAlias = testing::ContainsRegex(
        R"((Play(ClipAlias|ClipAliasOnce|Sound)\([^)]*|(Sound|sound|SFX)[A-Za-z_]*"? *[=:{][ {]*)$)");
    int checked = 0;
    for (const Literal& literal : ShippedLiterals()) {
        // The pattern ends in $, so the call or the name has to lead right up to the opening
        // quote, as PlaySound( does.
        if (literal.text.empty() || !leadsToAlias.Matches(literal.before)) continue;
        EXPECT_FALSE(store.LookForAlias(literal.text).empty()) << literal.text << " at " << literal.where;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedAssets, EveryNumberOfPairsHasLayoutsWithThatManyCards) {
    const auto memory = Assets::Load<MemorySettings>("MemorySettings");
    ASSERT_TRUE(memory);
    memory->Initialize();
    for (int pairs = 1; pairs <= MemorySettings::MaxPairs; ++pairs) {
        EXPECT_FALSE(memory->levelsPerSize[pairs].empty()) << pairs << " pairs";
        for (const LevelDesign& design : memory->levelsPerSize[pairs]) {
            // A true cell holds a card and a pair takes two, so 3 pairs need exactly 6.
            EXPECT_EQ(std::ranges::count(design.grid.Values(), true), 2 * pairs);
        }
    }
}

TEST_F(ShippedAssets, EveryCategoryCanFillTheLargestBoard) {
    const auto memory = Assets::Load<MemorySettings>("MemorySettings");
    ASSERT_TRUE(memory);
    for (const Categories category : EnumValues<Categories>()) {
        std::set<std::string> pictures;
        // The set drops repeats and the check drops empty sprites, so a category that has to fill
        // up with either comes out short of MaxPairs.
        for (const Sprite& sprite : memory->GetSpritesByCategory(category, MemorySettings::MaxPairs)) {
            if (sprite) pictures.insert(sprite.Name());
        }
        EXPECT_EQ(std::ssize(pictures), MemorySettings::MaxPairs) << EnumName(category);
    }
}

TEST_F(ShippedGame, StartsWithoutAnError) {
    Start();
    WaitForScene("Menu");
    // Lets the menu run on for a while, to catch errors that come only after it has appeared.
    Step(2);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    EXPECT_THAT(ServiceCalls("crash", "RecordException"), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
