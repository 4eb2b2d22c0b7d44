/*
 * Reads two comma-separated tables from "Texts" and joins them into one, in which the child's rows
 * win over the base's. The blocking and the deferred path share ReadTable and MergeTables, so both
 * give the same result. Within a table the header is parsed first, because its list of languages
 * decides how the cells of each later line are read.
 */
#include "ZorvanPlugins/VantuLocalization/LoadCSVLoader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"

namespace zorvan {
namespace {

using OptionalTable = std::optional<LocalizationTable>;

OptionalTable ReadTable(std::string_view name) {
    const std::string path = fmt::format("Texts/{}.csv", name);
    const Result<std::string> text = Assets::Read(path);
    if (text) return LoadCSVLoader::CalculateDictAndLanguages(*text);
    Log::Error(fmt::format("Cannot load {}: {}", path, text.Reason()));
    return std::nullopt;
}

LoadCSVLoader::TablePointer MergeTables(const OptionalTable& base, const OptionalTable& child) {
    // One missing table voids the pair: a base that was read well is not used alone.
    if (!base || !child) return nullptr;
    // The child goes in as `first`, so for a key in both tables its whole row is kept and the
    // base's row is dropped, including languages that only the base has.
    return std::make_shared<LocalizationTable>(LoadCSVLoader::MergeLocalizationDict(*child, *base));
}

// With columns {English, Unknown, Spanish}, the cells {"<A>", "Hi", "x"} are padded to four.
// English gets "Hi", "x" is skipped, and the empty Spanish cell takes "Hi" as well.
LocalizationTable::Row ParseRow(const std::vector<Language>& columns, std::vector<std::string> cells) {
    // One cell for the key plus one for each column. Short lines gain empty cells and long ones
    // lose their surplus, which keeps `column + 1` in range below.
    cells.resize(columns.size() + 1);
    LocalizationTable::Row row;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] == Language::Unknown) continue;
        std::string text = ReplaceAll(ReplaceAll(cells[column + 1], ";", ","), "\\n", "\n");
        // The count is checked first because `row.begin()` is evaluated even when English is
        // found. An empty cell in the first known column stays empty, as there is nothing to
        // borrow yet.
        if (text.empty() && row.Count() > 0) text = row.ValueOr(Language::English, row.begin()->second);
        row.Add(columns[column], std::move(text));
    }
    return row;
}

bool IsListed(const std::vector<Language>& languages, Language language) {
    return std::ranges::find(languages, language) != languages.end();
}

}  // namespace

void LoadCSVLoader::LoadCSV(std::string path, std::string path_child, Callback<TablePointer> callback) {
    Assets::Later(
        {this, [=, this] {
             // The capture reads the base while this inner callback is being built, in the first
             // deferred step. The child is read when the second step runs, so the two reads are
             // spread out.
             Assets::Later({this, [=, base = ReadTable(path)] { callback(MergeTables(base, ReadTable(path_child))); }});
         }});
}

void LoadCSVLoader::LoadPrefs(std::string path, Callback<std::shared_ptr<LocalizationPrefs>> callback) {
    Assets::LoadLater<LocalizationPrefs>(std::move(path), {this, std::move(callback)});
}

LoadCSVLoader::TablePointer LoadCSVLoader::ReadCSV(std::string_view path, std::string_view path_child) {
    return MergeTables(ReadTable(path), ReadTable(path_child));
}

LocalizationTable LoadCSVLoader::CalculateDictAndLanguages(std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    const std::vector<Language> columns = GetLanguages(Split(Trim(lines.front()), ','));
    LocalizationTable table;
    table.AvalaibleLanguages = columns;
    // `columns` keeps its Unknown entries, since ParseRow matches cells to languages by position.
    // Only the public list drops them.
    std::erase(table.AvalaibleLanguages, Language::Unknown);
    if (table.AvalaibleLanguages.empty()) return table;

    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->empty()) continue;
        const std::vector<std::string> cells = Split(Trim(*line), ',');
        table.Set(cells.front(), ParseRow(columns, cells));
    }
    return table;
}

// Entry n belongs to cell n + 1, as the key's cell is skipped. Three language cells that read as
// English, Spanish and English give {English, Spanish, Unknown}.
std::vector<Language> LoadCSVLoader::GetLanguages(const std::vector<std::string>& headerCells) {
    std::vector<Language> columns;
    for (std::size_t cell = 1; cell < headerCells.size(); ++cell) {
        const Language language = Localization::StringToLanguage(headerCells[cell]);
        columns.push_back(IsListed(columns, language) ? Language::Unknown : language);
    }
    return columns;
}

LocalizationTable LoadCSVLoader::MergeLocalizationDict(LocalizationTable first, const LocalizationTable& second) {
    for (const std::string& key : second.Keys()) {
        if (const auto* row = second.Find(key); row && !first.Find(key)) first.Set(key, *row);
    }
    first.AvalaibleLanguages = MergeAvalaibleLanguage(first.AvalaibleLanguages, second.AvalaibleLanguages);
    return first;
}

std::vector<Language> LoadCSVLoader::MergeAvalaibleLanguage(std::vector<Language> first,
                                                            const std::vector<Language>& second) {
    for (const Language language : second) {
        if (!IsListed(first, language)) first.push_back(language);
    }
    return first;
}

}  // namespace zorvan
