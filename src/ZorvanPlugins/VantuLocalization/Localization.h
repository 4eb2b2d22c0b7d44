#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

class LoadCSVLoader;
class LocalizationTable;
struct LocalizationPrefs;

using ChangeLanguageEvent = Callback<Language>;

/// Turns keys such as "<GAME_NAME>" into texts of the selected language, and knows the languages' names and fonts.
/// Asked before its module has started, it loads the tables by itself over the next frames.
class Localization : public Tracked {
public:
    /// What stands in for a text that a language lacks.
    static constexpr Language defaultLanguage = Language::English;
    /// What `Translate` answers when the row has neither the language nor English, and when there is no row.
    static constexpr std::string_view LanguageNotFound = "[er1]", KeyNotFound = "[er2]";

    /// The tables are loaded.
    static inline bool Initilized = false;
    /// Run once, when the tables have loaded.
    static inline Event<> AfterInitialize;
    static inline Event<Language> OnLanguageChange;
    /// Raised as well in developer mode, for tools.
    static inline Event<Language> OnLanguageChange_Editor;
    /// A level controller answers with its `Test_Language` here, which counts until the preferences have loaded.
    static inline Callback<Language&> TestLanguage;

    /// Starts afresh. A new profile is given a language, which `ChangeLanguageTo` is to store.
    static void Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language ChosenLanguage, bool isNewProfile,
                           const ChangeLanguageEvent& ChangeLanguageTo);

    /// The text of `key`, with the first "#1#", "#2#", ... replaced by the values of `list`.
    static std::string Translate(std::string_view key, const std::vector<std::string>& list = {});
    static std::string Translate(std::string_view key, Language ToLanguage, const std::vector<std::string>& list = {});
    /// A key that the tables lack comes back as it is.
    static std::string TranslateNoError(std::string_view key);
    static bool KeyExists(std::string_view key);

    static Language SelectedLanguage();
    /// Leaves the profile alone: whoever wants the choice to last stores it.
    static void ChangeLanguage(Language language);
    static void ChangeLanguage(std::string_view language) { ChangeLanguage(StringToLanguage(language)); }
    static void ClearOnLanguageChange() { OnLanguageChange.Clear(); }

    /// The short codes of every language, the primary one first; and the language of every code and English name.
    static const std::map<Language, std::vector<std::string>>& ToShort();
    static const std::map<std::string, Language, std::less<>>& ToLanguage();
    static Language StringToLanguage(std::string_view text);
    static std::string LanguageToString(Language language);
    static const std::vector<std::string>& LanguageShortCodes(Language language);
    static const std::vector<std::string>& LanguageShortCodes(std::string_view language) {
        return LanguageShortCodes(StringToLanguage(language));
    }
    static bool AreTheseSameLanguageStrings(std::string_view s1, std::string_view s2);
    /// The language of the device's locale.
    static Language DeviceLanguage();

    static bool IsLanguagePresent(Language language);
    static bool IsLanguagePresent(std::string_view language) { return IsLanguagePresent(StringToLanguage(language)); }
    /// The languages of the tables, as primary codes and as values.
    static std::vector<std::string> GetAllLanguages();
    static std::vector<Language> GetAllSystemLanguages();
    static std::vector<std::string> GetAllKeys() { return GetAllKeysAs(""); }
    /// The keys that begin with `text`, in table order.
    static std::vector<std::string> GetAllKeysAs(std::string_view text, bool ignoreCase = true);
    /// The merged table, or null.
    static const LocalizationTable* GetDictionary();
    /// The primary codes of a key's row, and its texts below them.
    static std::optional<std::array<std::vector<std::string>, 2>> GetRawKeyValue(std::string_view Key);
    /// The first language in which `key` reads as `toCompare`, whatever the case.
    static Language CompareToAllLanguages(std::string_view key, std::string_view toCompare);

    /// A font is a list of families, as in `TextStyle::font`.
    static std::string Get_Font(Language language, std::string_view Format_Alias);
    static std::string Get_Font(std::string_view language, std::string_view Format_Alias);
    static std::string Get_Font_Auto(std::string_view Format_Alias);
    static std::string Get_Font_Default();
    static bool HasSpecialFont(Language language, std::string_view Format_Alias);
    static bool FontFormatExists(std::string_view Format_Alias);
    static std::vector<std::string> GetAllFormatAliases();
    static std::string DefaultFormat();

    /// A letter of the selected language's alphabet.
    static std::string GetRandomCharacter();

    /// In developer mode only: reads both tables again; writes the languages' names to "Langs.txt" in the data folder.
    static void ReloadCSV();
    static void printAllLanguages();

private:
    /// The instance, made on demand.
    static Localization& local();
    /// Null while they are loading.
    static LocalizationPrefs* myPreferences();
    static void DestroyLoader();
    void LoadOnDemand();
    void OnTablesLoaded(std::shared_ptr<const LocalizationTable> table);
    /// Missing preferences count as the defaults.
    void SetPreferences(std::shared_ptr<LocalizationPrefs> prefs);
    void ReadTables();

    static std::unique_ptr<Localization> local_;
    static inline Handle<LoadCSVLoader> loader_;

    std::shared_ptr<LocalizationPrefs> preferences_;
    std::shared_ptr<const LocalizationTable> dict_;
};

}  // namespace zorvan
