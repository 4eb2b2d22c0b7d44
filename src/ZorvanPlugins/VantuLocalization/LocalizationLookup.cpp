/*
 * Answers questions about the merged table without changing it. Lookups by key go through RowOf,
 * and TextIn then picks the language, with English as the substitute. Every access to the table
 * passes through GetDictionary, so the first question may itself start a load on demand.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationTable.h"

namespace zorvan {
namespace {

// Null means either no table or no such key. Translate checks the dictionary beforehand to tell
// the two apart.
const LocalizationTable::Row* RowOf(std::string_view key) {
    return Localization::GetDictionary() ? Localization::GetDictionary()->Find(key) : nullptr;
}

// Unknown stands for the selected language. An empty text counts as found; English steps in only
// when the row has no entry for the language.
const std::string* TextIn(const LocalizationTable::Row& row, Language language) {
    const std::string* text =
        row.TryGetValue(language == Language::Unknown ? Localization::SelectedLanguage() : language);
    return text ? text : row.TryGetValue(Localization::defaultLanguage);
}

// "#1# of #2#" with {"3", "10"} becomes "3 of 10". Placeholders without a value stay, and surplus
// values are ignored. Each round searches the text as already filled, so an inserted value that
// contains "#2#" can be replaced in the next.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string placeholder = fmt::format("#{}#", index + 1);
        if (const auto at = text.find(placeholder); at != text.npos)
            text.replace(at, placeholder.size(), values[index]);
    }
    return text;
}

std::string_view AlphabetOf(Language language) {
    switch (language) {
        case Language::French: return "ABCDEFGHIJKLMNOPQRSTUVWXYZÇ";
        case Language::German: return "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
        case Language::Portuguese: return "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÂÊÔÃÕÀÜÇ";
        case Language::Russian: return "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        case Language::Spanish: return "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
        default: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
}

}  // namespace

const LocalizationTable* Localization::GetDictionary() {
    return local().dict_.get();
}

std::string Localization::Translate(std::string_view key, const std::vector<std::string>& list) {
    return Translate(key, Language::Unknown, list);
}

std::string Localization::Translate(std::string_view key, Language ToLanguage, const std::vector<std::string>& list) {
    if (!GetDictionary()) {
        Trace::LogError("No Dict");
        return std::string(key);
    }
    const LocalizationTable::Row* row = RowOf(key);
    if (!row) return std::string(KeyNotFound);
    const std::string* text = TextIn(*row, ToLanguage);
    return text ? FillPlaceholders(*text, list) : std::string(LanguageNotFound);
}

std::string Localization::TranslateNoError(std::string_view key) {
    // The key also comes back when its row exists but has neither the selected language nor
    // English.
    const LocalizationTable::Row* row = RowOf(key);
    const std::string* text = row ? TextIn(*row, Language::Unknown) : nullptr;
    return text ? *text : std::string(key);
}

bool Localization::KeyExists(std::string_view key) {
    return RowOf(key) != nullptr;
}

bool Localization::IsLanguagePresent(Language language) {
    // ParseRow gives every row of one file the same languages, so the first row can answer for its
    // file. A table without rows has no language present.
    const LocalizationTable::Row* row = GetDictionary() ? GetDictionary()->FirstRow() : nullptr;
    return row && row->ContainsKey(language);
}

std::vector<Language> Localization::GetAllSystemLanguages() {
    return GetDictionary() ? GetDictionary()->AvalaibleLanguages : std::vector<Language>();
}

std::vector<std::string> Localization::GetAllLanguages() {
    std::vector<std::string> codes;
    // Relies on each listed language having at least one short code.
    for (const Language language : GetAllSystemLanguages()) codes.push_back(LanguageShortCodes(language).front());
    return codes;
}

std::vector<std::string> Localization::GetAllKeysAs(std::string_view text, bool ignoreCase) {
    if (!GetDictionary()) return {};
    std::vector<std::string> keys = GetDictionary()->Keys();
    // Ignoring case, "<ga" keeps "<GAME_NAME>". An empty `text` keeps every key, which is how
    // GetAllKeys works.
    std::erase_if(keys, [=](const std::string& key) {
        return !(ignoreCase ? ToUpper(key).starts_with(ToUpper(text)) : key.starts_with(text));
    });
    return keys;
}

std::optional<std::array<std::vector<std::string>, 2>> Localization::GetRawKeyValue(std::string_view Key) {
    const LocalizationTable::Row* row = RowOf(Key);
    if (!row) return std::nullopt;
    std::vector<std::string> codes;
    for (const Language language : row->Keys()) codes.push_back(LanguageShortCodes(language).front());
    // The lists are parallel: a code and its text share an index, which relies on Keys and Values
    // running in the same order.
    return std::array{codes, row->Values()};
}

Language Localization::CompareToAllLanguages(std::string_view key, std::string_view toCompare) {
    if (const LocalizationTable::Row* row = RowOf(key)) {
        for (const auto& [language, text] : *row) {
            // Several languages can match, not least because ParseRow copies a text into empty
            // cells. The row's order then decides.
            if (ToUpper(text) == ToUpper(toCompare)) return language;
        }
    }
    return Language::Unknown;
}

std::string Localization::GetRandomCharacter() {
    // Some letters take several bytes in UTF-8, so the alphabet is cut by code points and not by
    // chars.
    const std::vector<std::string_view> letters = CodePoints(AlphabetOf(SelectedLanguage()));
    // With 26 letters the valid indices are 0 to 25, so this depends on Range leaving out its
    // upper bound.
    return std::string(letters[Random::Range(0, static_cast<int>(letters.size()))]);
}

}  // namespace zorvan
