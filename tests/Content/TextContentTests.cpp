/*
 * Checks the translation tables in themselves and then against the keys that the game asks for.
 * The first test splits both tables into rows and cells and hands each row to ExpectWholeRow,
 * which measures the translations against the English text. The second picks the literals with the
 * form of a key and looks them up in Localization, which has to be initialized before that.
 */
#include <set>

#include "Content/ShippedFiles.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Strings.h"
#include "Support/EngineTest.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

using ShippedTexts = EngineTest;

// Rows are read by this order: cell 0 is the key, cell 1 the English text that the others are
// compared with, and twelve languages follow the key in all.
constexpr std::string_view TableHeader = "KEY,EN,ES,FR,DE,IT,PT,RU,TR,AR,JA,KO,ZH-S";

bool IsTextKey(const std::string& text) {
    // Static, so that the expression is built once for the many literals. It must match the whole
    // text: "<OK>" is a key, "<b>bold</b>" is not. The test for '<' spares most strings the slower
    // match.
    static const auto key = testing::Matcher<const std::string&>(testing::MatchesRegex("<[A-Za-z0-9_]+>"));
    return text.starts_with('<') && key.Matches(text);
}

/// The numbers of the "#1#", "#2#", ... in a text, each as often as it stands there.
std::multiset<int> PlaceholdersOf(std::string_view text) {
    std::multiset<int> numbers;
    const std::vector<std::string> pieces = Split(text, '#');
    // The first and the last piece do not stand between two marks and are left out. "#1# of #2#"
    // splits into "", "1", " of ", "2" and "", of which 1 and 2 are numbers.
    for (std::size_t index = 1; index + 1 < pieces.size(); ++index) {
        if (const auto number = ParseInt(pieces[index])) numbers.insert(*number);
    }
    return numbers;
}

void ExpectWholeRow(const std::vector<std::string>& cells) {
    const std::vector<std::string> languages = Split(TableHeader, ',');
    // Leaves only this function, so the caller goes on with the next row. Going on here could
    // index languages beyond its end.
    ASSERT_EQ(cells.size(), languages.size()) << "a cell is missing, or has a comma in place of a semicolon";
    EXPECT_TRUE(IsTextKey(cells[0]));
    for (std::size_t column = 1; column < cells.size(); ++column) {
        EXPECT_NE(Trim(cells[column]), "") << languages[column];
        EXPECT_EQ(PlaceholdersOf(cells[column]), PlaceholdersOf(cells[1])) << languages[column];
    }
}

TEST_F(ShippedTexts, EveryKeyHasOneRowWithTwelveTextsAndTheSamePlaceholders) {
    std::set<std::string> keys;
    for (const char* table : {"Texts/Localization_Template.csv", "Texts/Localization_Child.csv"}) {
        // Without the Trim, a line break at the end of the file would give one more, empty row.
        const std::vector<std::string> lines = Split(Trim(*Assets::Read(table)), '\n');
        EXPECT_EQ(lines.front(), TableHeader);
        for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
            const std::vector<std::string> cells = Split(*line, ',');
            SCOPED_TRACE(cells[0] + " in " + table);
            // The set spans both tables, so a key may not stand in one of each either.
            EXPECT_TRUE(keys.insert(cells[0]).second) << "the key has another row";
            ExpectWholeRow(cells);
        }
    }
}

TEST_F(ShippedTexts, EveryKeyThatIsAskedForExists) {
    Localization::Initialize(nullptr, Language::English, false, {});
    int checked = 0;
    for (const Literal& literal : ShippedLiterals()) {
        if (!IsTextKey(literal.text)) continue;
        EXPECT_TRUE(Localization::KeyExists(literal.text)) << literal.text << " at " << literal.where;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zorvan
