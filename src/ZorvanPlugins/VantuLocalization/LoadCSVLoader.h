#pragma once

#include <memory>
#include <optional>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationTable.h"

namespace zorvan {

struct LocalizationPrefs;

/// Reads text tables. A table is a header that names each column's language, then a line for each key; cells are
/// separated by commas, and within one ";" stands for a comma and "\n" for a line break.
/// As a component it loads without blocking, and answers only while it lives.
class LoadCSVLoader : public Component {
public:
    using TablePointer = std::shared_ptr<const LocalizationTable>;

    /// Loads one table after the other and answers with them merged, or with null when either is missing.
    void LoadCSV(std::string path, std::string path_child, Callback<TablePointer> callback);
    void LoadPrefs(std::string path, Callback<std::shared_ptr<LocalizationPrefs>> callback);
    /// The same as `LoadCSV`, at once.
    static TablePointer ReadCSV(std::string_view path, std::string_view path_child);

    static LocalizationTable CalculateDictAndLanguages(std::string_view text);
    /// The language of each column after the key's. A cell that names none, or one a second time, gives `Unknown`.
    static std::vector<Language> GetLanguages(const std::vector<std::string>& headerCells);
    /// All of `first`, then what it lacks of `second`.
    static LocalizationTable MergeLocalizationDict(LocalizationTable first, const LocalizationTable& second);
    static std::vector<Language> MergeAvalaibleLanguage(std::vector<Language> first,
                                                        const std::vector<Language>& second);
};

}  // namespace zorvan
