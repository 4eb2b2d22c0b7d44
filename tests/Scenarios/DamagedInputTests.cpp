/*
 * Starts the game on spoiled files or on absurd remote values and demands that the menu and then a
 * level can still be reached. Each Damage changes the data folder before the process starts, while
 * each Document is served by a loopback server during the start. Both suites share the two steps
 * of DamagedStart: StartToMenuOrLevel ends in the menu, from where OpenALevel goes on, so they
 * have to run in that order.
 */
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "Platform/Cipher.h"
#include "Support/LoopbackServer.h"
#include "Support/PlayerTest.h"

namespace zorvan {
namespace {

/// A file of the data folder, spoiled in one way before the start.
struct Damage {
    // Also becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores and must be unique within the suite.
    const char* name;
    // Runs before the game is started, and works through the fixture's own functions for storing
    // files.
    std::function<void(FlowTest&)> spoil;

    // GoogleTest finds this by argument-dependent lookup and prints the name of a failing case,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

/// A start on damaged files or values.
class DamagedStart : public PlayerTest {
protected:
    /// Starts the game; a level that it resumes is left for the menu.
    void StartToMenuOrLevel(const Arguments& arguments = {}) {
        Start(arguments);
        // A step on which an ad was closed does not count as settled. The check for the flow's
        // instance matters because Flow() is used right after the wait.
        const auto settled = [this] {
            return !CloseAd() && !GameFlow::isInstaceNull() && Scenes::ActiveName() != "Splash";
        };
        if (!StepUntil(settled, 20)) GiveUp("the splash never ended");
        // A session that survived the damage leads the start into its level. That scene has to
        // arrive before it is left, and both ways then meet in the wait for the menu.
        if (const std::string scene = Scenes::ActiveName(); scene != "Menu") {
            Arrive(scene);
            Flow().BackToMenu(false);
        }
        Arrive("Menu");
    }

    /// Then plays on into the next level.
    void OpenALevel() {
        Flow().GoToGame(GameFlow::NextLevel);
        // Any scene but the menu will do, so the check does not depend on which kind of level the
        // values lead to.
        if (!StepUntil([this] { return !CloseAd() && Scenes::ActiveName() != "Menu"; })) GiveUp("no level opened");
        Arrive(Scenes::ActiveName());
        EXPECT_FALSE(Playing().CardsData.empty());
    }
};

// The fixture is already a GoogleTest test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
struct DamagedInput : DamagedStart, testing::WithParamInterface<Damage> {};

// Nested(3) is "[[[]]]". The text is valid JSON at any depth, so what it tries is the nesting: a
// parser or destructor that recurses once per level could run out of stack at 100,000.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string RandomBytes(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// With the default key the text passes deciphering and reaches the code that reads records.
// Another key makes a file that fails earlier, as in ProfileOfAnotherKey.
std::string Enciphered(std::string_view text, std::string_view key = build::SaveKey) {
    return *platform::Encipher(text, key, build::SaveVector);
}

/// Stores a player with three wins and a level in progress, then changes one of the two files.
Damage Spoiled(const char* name, const Path& file, std::function<std::string(const std::string& stored)> change) {
    // Captured by value, because the closure is kept in the suite's parameters and runs long after
    // this function has returned.
    return {name, [file, change](FlowTest& test) {
                // Both files are stored in good order first. The change then starts from real
                // content, as when TruncatedProfile keeps its first 40 bytes, and the other file
                // stays readable.
                test.StoreProfile({1, 2, 3});
                test.StoreSession(4);
                const Path path = test.DataFolder() / file;
                WriteFile(path, change(ReadFile(path)));
            }};
}

/// The same with a record in place of the file, spelled out as JSON.
Damage Written(const char* name, const Path& file, std::function<std::string()> json) {
    // The text is made when the test runs, not when the suite is set up, so big records cost
    // nothing in runs that leave them out.
    return Spoiled(name, file, [json](const std::string&) { return Enciphered(json()); });
}

Damage Patched(const char* name, const Path& file, std::function<std::string()> patch) {
    // Unlike Written, this hands the JSON to StoreProfile or StoreSession to be combined with a
    // usable record, so the rest of the record stays plausible. A file with any other name than
    // the profile's is treated as the session.
    return {name, [file, patch](FlowTest& test) {
                const bool isProfile = file == "ProfileFile.dat";
                test.StoreProfile({1, 2, 3}, isProfile ? patch() : "{}");
                test.StoreSession(4, isProfile ? "{}" : patch());
            }};
}

std::string HugeHistory() {
    Json history = Json::array();
    // Every entry is a win of the same level, which tries repeated ids along with the sheer
    // length.
    for (int entry = 0; entry < 20'000; ++entry) history.push_back({{"Beated", 1}, {"Parameters", {{"ID", 1}}}});
    return Json{{"_LevelHistory", history}}.dump();
}

std::string ManyCards() {
    Json cards = Json::array();
    // The ids run 0, 1, 2, 0 and so on, so each stands on thousands of cards instead of two, and
    // the categories fall from 0 to -19,999.
    for (int id = 0; id < 20'000; ++id) cards.push_back({{"ID", id % 3}, {"sprite", "x"}, {"category", -id}});
    return Json{{"CardsData", cards}}.dump();
}

// The keys are known ones, but each holds another kind of value than its reader expects, such as
// an object or a word in place of a list.
constexpr auto WrongTypes = R"({"_LevelHistory": {"Beated": 1}, "Settings": [1], "Currency": "rich",
    "User": 5, "Quests": "none", "_TutorialsCompleted": [1, null, {}], "nextArcadeCoin": [],
    "Stadistics": "many", "ScheduledNotificationIDs": {"a": 1}, "NewProfile": "no"})";
// Here the list itself is right and its entries are wrong. The last one has the proper shape down
// to the ID, which is a word.
constexpr auto WrongEntries = R"({"_LevelHistory": [5, "won", null, [], {"Parameters": "level"},
    {"Beated": "yes", "Parameters": {"ID": "two", "NumPairs": {}}}]})";
// Each number breaks a conversion in its own way: 4294967296 is 2^32 and turns into 0 when cut to
// 32 bits, 9223372036854775807 is the last 64-bit value, so adding one overflows, and 1e300 fits
// no integer type.
constexpr auto HugeNumbers = R"({"_currentLevel": 1e300, "_currentExp": 9223372036854775807,
    "_NextGiftIndex": 4294967296, "watchAdCount": 1e19, "_AnalyticsCount": -1e300,
    "Save_Time_Binary": 9223372036854775807, "_LastGivenGiftTime": {"_GMTLong": -9223372036854775808},
    "_LevelHistory": [{"Beated": 1, "Parameters": {"ID": 3, "NumPairs": 2147483647},
                       "_sessionStarted_binary": -9223372036854775808, "_sessionFinished_binary": 1e300}]})";
// These fit their types, so no conversion stops them; a check of the sign has to. Used as an
// index, -100 would reach before the start of a list.
constexpr auto NegativeCounts = R"({"watchAdCount": -5, "_NextGiftIndex": -100, "_AnalyticsCount": -1,
    "_currentExp": -2147483648, "_currentLevel": -1, "_LevelHistory": [{"Beated": -1, "Parameters": {"ID": -7,
    "NumPairs": -3}}], "HintTutorial": -1})";
// A cast to an enum takes such numbers without complaint, so a switch or a table indexed by the
// enum must cope with values that have no name.
constexpr auto UnknownEnums = R"({"GDPRAnswer": -9, "Settings": {"ChosenLanguage": -1, "NoAdsConfig": 77},
    "_LevelHistory": [{"Beated": 1, "Parameters": {"ID": 1, "Category": 1000, "GameMode": -50}}]})";
constexpr auto SessionWrongTypes = R"({"CardsData": "cards", "_Parameters": [], "HintsTaken": "some",
    "score": {}, "_coinsGained": "lots", "NewSession": 0})";
// 4294967297 is 2^32 + 1 and would pass for a single hint if cut to 32 bits. Both cards carry the
// largest 32-bit id, and NumPairs promises a billion pairs beside just two entries.
constexpr auto SessionHugeNumbers = R"({"score": 1e300, "_coinsGained": 9223372036854775807,
    "_powerGained": -1e300, "HintsTaken": 4294967297, "_level": 1e10, "_tile": -1e10,
    "_Parameters": {"ID": 4, "NumPairs": 1000000000, "Category": 77, "GameMode": 99},
    "CardsData": [{"ID": 2147483647, "sprite": "", "category": 1e9}, {"ID": 2147483647, "category": -1e9}]})";

// Includes an empty list, which has no first or last element, and a lone 0 among the divisions, by
// which nothing can be divided.
constexpr auto StoredNonsense = R"({"UpdatedFirstTime": true, "Saveable": "yes",
    "RC_GamePlaySettings": {"CARD_AMOUNT": -1e300, "SPECIAL_LEVELS": [], "RATE_LEVELS": "all"},
    "RC_ExperienceSettings": {"EXP_TO_NEXT_LEVEL": [], "TIER_DIVISIONS": [0]}, "RC_AdsSettings": 3,
    "RC_LevelSettings": {"LEVEL_PARAMETERS": ";;;", "EASY_CATEGORIES": [1e30]}, "RC_ArcadeSettings": null})";

// The cases go from files that cannot be deciphered, through records of the wrong shape, to
// records with single bad values. HugeHistory and ManyCards are passed as functions, without a
// call, so that they run with their test.
INSTANTIATE_TEST_SUITE_P(
    , DamagedInput,
    testing::ValuesIn(std::vector<Damage>{
        Spoiled("TruncatedProfile", "ProfileFile.dat", [](auto stored) { return stored.substr(0, 40); }),
        Spoiled("ProfileOfAnotherKey", "ProfileFile.dat",
                [](auto) { return Enciphered(R"({"VersionCode": 4})", std::string(32, 'k')); }),
        Spoiled("RandomProfile", "ProfileFile.dat", [](auto) { return RandomBytes(5000); }),
        Spoiled("EmptyProfile", "ProfileFile.dat", [](auto) { return ""; }),
        Written("ProfileThatIsAList", "ProfileFile.dat", [] { return "[1, 2]"; }),
        Written("ProfileNestedDeep", "ProfileFile.dat", [] { return R"({"Settings": )" + Nested(100'000) + "}"; }),
        Patched("ProfileOfWrongTypes", "ProfileFile.dat", [] { return WrongTypes; }),
        Patched("ProfileOfWrongEntries", "ProfileFile.dat", [] { return WrongEntries; }),
        Patched("ProfileOfHugeNumbers", "ProfileFile.dat", [] { return HugeNumbers; }),
        Patched("ProfileOfNegativeCounts", "ProfileFile.dat", [] { return NegativeCounts; }),
        Patched("ProfileOfUnknownEnums", "ProfileFile.dat", [] { return UnknownEnums; }),
        Patched("ProfileOfAHugeHistory", "ProfileFile.dat", HugeHistory),
        Spoiled("TruncatedSession", "SessionFile.dat", [](auto stored) { return stored.substr(0, 33); }),
        Spoiled("RandomSession", "SessionFile.dat", [](auto) { return RandomBytes(700); }),
        Written("SessionNestedDeep", "SessionFile.dat", [] { return R"({"CardsData": )" + Nested(100'000) + "}"; }),
        Patched("SessionOfWrongTypes", "SessionFile.dat", [] { return SessionWrongTypes; }),
        Patched("SessionOfHugeNumbers", "SessionFile.dat", [] { return SessionHugeNumbers; }),
        Patched("SessionOfManyCards", "SessionFile.dat", ManyCards),
        Spoiled("RandomRemoteValues", "cloud_data", [](auto) { return RandomBytes(300); }),
        Written("StoredValuesOfNonsense", "cloud_data", [] { return StoredNonsense; }),
    }),
    [](const auto& info) { return info.param.name; });

TEST_P(DamagedInput, LeavesTheWayToTheMenuAndToALevel) {
    // Has to come before the start, since the game reads these files as it comes up.
    GetParam().spoil(*this);
    StartToMenuOrLevel();
    // Damage must not be passed on: whatever the game has written by now has to be readable at the
    // next start.
    ASSERT_NO_THROW(ReadSave()) << "the profile that the game saved cannot be read";
    OpenALevel();
}

/// Remote values that no sane server sends, each beside the defaults of the other keys.
struct Document {
    const char* name;
    std::string body;

    friend void PrintTo(const Document& document, std::ostream* out) { *out << document.name; }
};

/// Written out by hand: an ordered document looks up every key it adds, which takes seconds for this many.
std::string ThousandsOfKeys() {
    std::string body = "{";
    for (int key = 0; key < 20'000; ++key)
        body += "\"KEY_" + std::to_string(key) + "\": \"" + std::string(50, 'v') + "\",";
    // Turns the comma after the last pair into the closing brace, which keeps the document valid.
    body.back() = '}';
    return body;
}

struct HostileValues : DamagedStart, testing::WithParamInterface<Document> {};

// These bodies are built when the tests are registered, even for a run that filters them out. The
// values go for the edges of arithmetic: zero where something may be divided or repeated,
// -2147483648, whose negation overflows an int, and a 20-digit number that exceeds 64 bits.
INSTANTIATE_TEST_SUITE_P(
    , HostileValues,
    testing::Values(Document{"GamePlayAtItsLimits", R"({"GAME_PLAY": {"CARD_AMOUNT": 2147483647, "SPECIAL_LEVELS": -1,
            "HINT_TIME": 1e30, "TIME_MULTIPLIER": -5, "MOVES_MULTIPLIER": 2147483647, "INITIAL_HINTS_AMOUNT": -9,
            "EASY_MODE_CHANGE_THEME_LEVELS": -3, "RATE_LEVELS": [-1, 1e12], "ARCADE_UNLOCK_LEVELS": -2147483648,
            "TIME_TO_SPIN": -1, "TIME_CHEST_GAME": 2147483647, "HINT_TUTORIAL_LEVEL": -1}})"},
                    Document{"SpecialEveryLevel", R"({"GAME_PLAY": {"SPECIAL_LEVELS": 1, "TIME_MULTIPLIER": 0,
            "MOVES_MULTIPLIER": -2147483648}})"},
                    Document{"EmptyLeagues", R"({"EXPERIENCE": {"EXP_PER_LEVEL": 2147483647, "EXP_TO_NEXT_LEVEL": [],
            "TIER_DIVISIONS": []}})"},
                    Document{"LeaguesOfNothing", R"({"EXPERIENCE": {"EXP_PER_LEVEL": -5, "EXP_TO_NEXT_LEVEL": [0, -1],
            "TIER_DIVISIONS": [0, -5, 2147483647]}})"},
                    Document{"AdsEveryZeroLevels", R"({"ADS": {"INTERSTITIAL_EVERY_X": 0, "INIT_INTERSTITIAL_LEVEL": -1,
            "ARCADE_INTERSTITIAL_LEVEL": 0, "THRLVL_STATIC_INTERSTITIAL": -9, "THRLVL_VIDEO_INTERSTITIAL": -9}})"},
                    Document{"LevelsOfNonsense", R"({"LEVEL_PARAMETERS": {"LEVEL_PARAMETERS":
            "1:2147483647;-5:-5;x:y;;:::;4:99999999999999999999", "EASY_CATEGORIES": [99, -1]}})"},
                    Document{"NoLevels", R"({"LEVEL_PARAMETERS": {"LEVEL_PARAMETERS": "", "EASY_CATEGORIES": []}})"},
                    Document{"ArcadeUpsideDown", R"({"ARCADE": {"INITIAL_TIME": -1e30, "LEVEL_LOSE_TIME": 1e30,
            "FAIL_LOSE_TIME": -1, "MAX_ARCADE_COINS": -1, "ARCADE_COINS_TIME": 0, "ARCADE_COINS_TIME_AMOUNT": -3,
            "INITIAL_ARCADE_COINS": 2147483647, "CARD_AMOUNT": 2147483647, "MAX_WATCH_AD_PER_DAY": -1}})"},
                    Document{"WrongTypes", R"({"GAME_PLAY": [1], "EXPERIENCE": "many", "ADS": 5, "ARCADE": null,
            "LEVEL_PARAMETERS": {"LEVEL_PARAMETERS": 7, "EASY_CATEGORIES": "FARM"}, "LAST_APP_VERSION": "new"})"},
                    Document{"NestedDeep", R"({"GAME_PLAY": )" + Nested(100'000) + "}"},
                    Document{"ThousandsOfKeys", ThousandsOfKeys()}),
    [](const auto& info) { return info.param.name; });

TEST_P(HostileValues, LeaveTheWayToTheMenuAndToALevel) {
    const LoopbackServer config(platform::HttpResponse{.status = 200, .body = GetParam().body});
    StoreProfile({1, 2, 3, 4});
    StartToMenuOrLevel({"--remote-config", config.Url()});
    // Proves that the values were fetched. Without it the case could pass on the defaults alone.
    EXPECT_EQ(config.Requests().size(), 1u);
    OpenALevel();
}

}  // namespace
}  // namespace zorvan
