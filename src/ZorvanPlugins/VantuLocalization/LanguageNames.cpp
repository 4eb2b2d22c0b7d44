/*
 * Translates between languages, their codes and their names, and works out the language of the
 * device. ToShort holds the codes of each language, and ToLanguage is the reverse table, built
 * from it on first use, so a new code needs adding in ToShort alone. Both tables are built once
 * and handed out by reference. Lookups are case-sensitive: the codes are in capitals and the names
 * are spelled as in the enum.
 */
#include <algorithm>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "Platform/Device.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

const std::map<Language, std::vector<std::string>>& Localization::ToShort() {
    using enum Language;
    // Needs an entry for each enumerator, `Unknown` included, because LanguageShortCodes reads it
    // with at(), which throws on a missing key.
    static const std::map<Language, std::vector<std::string>> codes = {
        {Afrikaans, Split("AF AFR", ' ')},
        {Arabic, Split("AR ARA", ' ')},
        {Basque, Split("EU BAQ BAS EUS", ' ')},
        {Belarusian, Split("BE BEL", ' ')},
        {Bulgarian, Split("BG BUL", ' ')},
        {Catalan, Split("CA CAT", ' ')},
        {Chinese, Split("ZH CHI ZHO", ' ')},
        {Czech, Split("CS CZE CZ CES", ' ')},
        {Danish, Split("DA DAN", ' ')},
        {Dutch, Split("NL DUT NLD", ' ')},
        {English, Split("EN ENG", ' ')},
        {Estonian, Split("ET EST", ' ')},
        {Faroese, Split("FO FAO", ' ')},
        {Finnish, Split("FI FIN", ' ')},
        {French, Split("FR FRE FRA", ' ')},
        {German, Split("DE DEU GER", ' ')},
        {Greek, Split("EL GRC GRE GRK ELL", ' ')},
        {Hebrew, Split("HE HEB", ' ')},
        {Hungarian, Split("HU HUN", ' ')},
        {Icelandic, Split("IS ICE ISL", ' ')},
        {Indonesian, Split("ID IND", ' ')},
        {Italian, Split("IT ITA", ' ')},
        {Japanese, Split("JA JP JPN", ' ')},
        {Korean, Split("KO KOR", ' ')},
        {Latvian, Split("LV LAV", ' ')},
        {Lithuanian, Split("LT LIT", ' ')},
        {Norwegian, Split("NO NOR", ' ')},
        {Polish, Split("PL POL", ' ')},
        {Portuguese, Split("PT POR", ' ')},
        {Romanian, Split("RO RON RUM", ' ')},
        {Russian, Split("RU RUS", ' ')},
        {SerboCroatian, Split("SH HBS SRP SCC", ' ')},
        {Slovak, Split("SK SLK SLO", ' ')},
        {Slovenian, Split("SL SLV", ' ')},
        {Spanish, Split("ES SPA", ' ')},
        {Swedish, Split("SV SWE", ' ')},
        {Thai, Split("TH THA", ' ')},
        {Turkish, Split("TR TUR", ' ')},
        {Ukrainian, Split("UK UKR", ' ')},
        {Vietnamese, Split("VI VIE", ' ')},
        {ChineseSimplified, Split("ZH-S ZH-HANS", ' ')},
        {ChineseTraditional, Split("ZH-T ZH-HANT", ' ')},
        {Unknown, Split("UNK", ' ')},
    };
    return codes;
}

const std::map<std::string, Language, std::less<>>& Localization::ToLanguage() {
    static const auto languages = [] {
        // A spelling that no enumerator has, so the loop below would not add it. The transparent
        // std::less<> lets a string_view be looked up without making a string.
        std::map<std::string, Language, std::less<>> named = {{"Hugarian", Language::Hungarian}};
        for (const auto& [language, codes] : ToShort()) {
            // emplace keeps the entry that is already there, so if two languages shared a code,
            // the one earlier in the enum would win.
            for (const std::string& code : codes) named.emplace(code, language);
            named.emplace(EnumName(language), language);
        }
        return named;
    }();
    return languages;
}

Language Localization::StringToLanguage(std::string_view text) {
    // "FR", "FRA" and "French" all give French, while "fr" is not found and gives Unknown.
    const auto entry = ToLanguage().find(text);
    return entry == ToLanguage().end() ? Language::Unknown : entry->second;
}

std::string Localization::LanguageToString(Language language) {
    // A number outside the enum, as a save might hold, comes back as its digits: 99 gives "99".
    return IsEnumerator(language) ? std::string(EnumName(language)) : std::to_string(static_cast<int>(language));
}

const std::vector<std::string>& Localization::LanguageShortCodes(Language language) {
    return ToShort().at(IsEnumerator(language) ? language : Language::Unknown);
}

bool Localization::AreTheseSameLanguageStrings(std::string_view s1, std::string_view s2) {
    // Both must be in the table, or two different unknown texts would pass as the same language,
    // each giving Unknown.
    return ToLanguage().contains(s1) && ToLanguage().contains(s2) && StringToLanguage(s1) == StringToLanguage(s2);
}

Language Localization::DeviceLanguage() {
    // Brings both separators and any case to one form: "pt-BR" becomes "PT" and "BR", and the
    // first part alone gives Portuguese.
    const std::vector<std::string> parts = Split(ToUpper(ReplaceAll(platform::device.facts.locale, "-", "_")), '_');
    // The two written forms of Norwegian have codes of their own, which the table lacks; without
    // this line they would give Unknown.
    if (parts.front() == "NB" || parts.front() == "NN") return Language::Norwegian;
    if (parts.front() != "ZH") return StringToLanguage(parts.front());

    // For Chinese the script matters, so the region or script parts decide: "zh-TW" and "zh-Hant"
    // give the traditional one, "zh-CN" and a bare "zh" the simplified one.
    const bool traditional = std::ranges::any_of(
        parts, [](const std::string& part) { return part == "TW" || part == "HK" || part == "MO" || part == "HANT"; });
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
}

}  // namespace zorvan
