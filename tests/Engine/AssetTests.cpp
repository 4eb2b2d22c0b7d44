/*
 * Tests what Assets::Load returns and logs when a written file takes the place of a shipped
 * setting. Each Replacement is one case: the file's text, the version that should come out and the
 * error that should be logged. The single test writes the file, loads it as a Versioned record and
 * compares both, so a new case needs only a new entry in the list.
 */
#include <fmt/format.h>

#include "Engine/Assets/Assets.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

/// Reads one member of the shipped "GameBehaviour", and nothing else.
struct Versioned {
    // Neither the 9 of the replacement nor the 4 of the shipped file, so a record that was never
    // filled shows.
    int VersionCode = -1;

    void Fields(JsonFields& field) { field("VersionCode", VersionCode); }
};

struct Replacement {
    const char* name;
    const char* key;
    const char* text;
    /// What the record reads, or nothing when it loads as null.
    std::optional<int> version;
    /// What the one error line holds.
    const char* error;

    // GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
    // print raw bytes.
    friend void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.name; }
};

struct AssetReplacement : EngineTest, testing::WithParamInterface<Replacement> {};

// The empty first argument leaves the suite without a prefix. Only "Nowhere" has no shipped file
// to fall back on, and so loads as null.
INSTANTIATE_TEST_SUITE_P(
    , AssetReplacement,
    testing::Values(
        Replacement{"Sound", "GameBehaviour", R"({"VersionCode": 9})", 9, nullptr},
        Replacement{"OfAWrongType", "GameBehaviour", R"({"VersionCode": "nine"})", 4,
                    "Cannot load Settings/GameBehaviour.json: VersionCode is not a number; the shipped one stands in"},
        Replacement{"CutOff", "GameBehaviour", R"({"VersionCode": 9)", 4, "Settings/GameBehaviour.json: "},
        Replacement{"WithNothingShipped", "Nowhere", "[", std::nullopt, "Cannot load Settings/Nowhere.json: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AssetReplacement, ThatDoesNotReadAsItsRecordGivesWayToTheShippedOne) {
    const Replacement& replacement = GetParam();
    WriteAsset(fmt::format("Settings/{}.json", replacement.key), replacement.text);
    const std::shared_ptr<Versioned> loaded = Assets::Load<Versioned>(replacement.key);
    // Turns a null pointer into nullopt, so that one comparison covers both outcomes.
    EXPECT_EQ(loaded ? std::optional(loaded->VersionCode) : std::nullopt, replacement.version);
    // The two matchers differ in type, and the conditional operator needs one. Naming the Matcher
    // on the second branch lets the first convert to it.
    EXPECT_THAT(LoggedErrors(), replacement.error ? testing::ElementsAre(testing::HasSubstr(replacement.error))
                                                  : testing::Matcher<std::vector<std::string>>(testing::IsEmpty()));
}

}  // namespace
}  // namespace zorvan
