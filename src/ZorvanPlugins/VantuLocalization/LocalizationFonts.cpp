/*
 * Looks up fonts in the preferences by language and format alias. FontsOfFormat finds the format,
 * and Get_Font then falls back step by step until some font is found. While the preferences are
 * still loading, the answers are empty strings, empty lists or false.
 */
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"

namespace zorvan {
namespace {

// When two formats share an alias, the first one counts. The pointer leads into the preferences,
// so it must not outlive them or a change to FontFormats.
const FontLanguage_Dictionary* FontsOfFormat(const LocalizationPrefs* prefs, std::string_view alias) {
    if (!prefs) return nullptr;
    const auto format = std::ranges::find(prefs->FontFormats, alias, &fontformatWrapper::formatAlias);
    return format == prefs->FontFormats.end() ? nullptr : &format->fonts;
}

}  // namespace

std::string Localization::Get_Font(Language language, std::string_view Format_Alias) {
    const FontLanguage_Dictionary* fonts = FontsOfFormat(myPreferences(), Format_Alias);
    if (!fonts || fonts->Count() == 0) return Get_Font_Default();
    // For Russian, a format with only Unknown and English entries gives the Unknown font. With no
    // match at all the first entry serves, which exists because an empty format returned above.
    for (const Language candidate : {language, Language::Unknown, myPreferences()->defaultLanguage}) {
        if (const std::string* font = fonts->TryGetValue(candidate)) return *font;
    }
    return fonts->begin()->second;
}

std::string Localization::Get_Font(std::string_view language, std::string_view Format_Alias) {
    // A language that the loaded tables lack gets the default font, even if the format has an
    // entry for it.
    for (const Language available : GetAllSystemLanguages()) {
        if (available == StringToLanguage(language)) return Get_Font(available, Format_Alias);
    }
    return Get_Font_Default();
}

std::string Localization::Get_Font_Auto(std::string_view Format_Alias) {
    return Get_Font(SelectedLanguage(), Format_Alias);
}

std::string Localization::Get_Font_Default() {
    return myPreferences() ? myPreferences()->DefaultFont : "";
}

bool Localization::HasSpecialFont(Language language, std::string_view Format_Alias) {
    const FontLanguage_Dictionary* fonts = FontsOfFormat(myPreferences(), Format_Alias);
    // Counts only an entry of its own: false here can still mean that Get_Font finds a substitute
    // within the format.
    return fonts && fonts->ContainsKey(language);
}

bool Localization::FontFormatExists(std::string_view Format_Alias) {
    return FontsOfFormat(myPreferences(), Format_Alias) != nullptr;
}

std::vector<std::string> Localization::GetAllFormatAliases() {
    if (!myPreferences()) return {};
    std::vector<std::string> aliases;
    for (const fontformatWrapper& format : myPreferences()->FontFormats) aliases.push_back(format.formatAlias);
    return aliases;
}

std::string Localization::DefaultFormat() {
    const std::vector<std::string> aliases = GetAllFormatAliases();
    return aliases.empty() ? "" : aliases.front();
}

}  // namespace zorvan
