/*
 * Looks up the text's key in the localization tables and shows the result in a font chosen for the
 * language. Both Translate overloads end in the same lookup, and a text without a key stops after
 * its font is set. Enabling and disabling start and stop the following of the language, after the
 * base class has done its part.
 */
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"

#include "Engine/Core/Log.h"
#include "ZorvanPlugins/VantuLocalization/Capitals.h"
#include "ZorvanPlugins/VantuLocalization/LanguageFollowing.h"

namespace zorvan {
namespace {

/// One word in angle brackets. Size tags have brackets too.
bool LooksLikeKey(std::string_view text) {
    // The first of these characters has to be the closing bracket: "<PLAY>" passes with it at
    // index 5 of 6, while "<size=20>" stops at '=' and "</b>" at '/'.
    return text.starts_with('<') && text.find_first_of("=/ >") == text.size() - 1 && text.ends_with('>');
}

}  // namespace

LocalizationText::LocalizationText(std::string text, TextStyle style, Color color)
    : Text(LooksLikeKey(text) ? "" : text, std::move(style), color), Key(LooksLikeKey(text) ? text : "") {}

void LocalizationText::Translate(Language ToLanguage) {
    SetMyFont();
    if (Key.empty()) return;
    const Language language = ToLanguage == Language::Unknown ? Localization::SelectedLanguage() : ToLanguage;
    const std::string result = Localization::Translate(Key, language);
    // Failures come back as marker strings, so they are compared before anything is shown, and the
    // text on screen stays as it was.
    if (result == Localization::LanguageNotFound) {
        Log::Error("Localization Error: Language not found: " + Localization::LanguageToString(language));
    } else if (result == Localization::KeyNotFound) {
        Log::Error("Localization Error: Key not found: " + Key);
    } else {
        SetText(ForceAllCaps ? InCapitals(result, language) : result);
    }
}

void LocalizationText::Translate(std::string_view key, Language ToLanguage) {
    // An unknown key leaves the old one in place, which is then translated again.
    if (Localization::KeyExists(key)) Key = key;
    Translate(ToLanguage);
}

void LocalizationText::SetMyFont() {
    if (!UseAutoFont) return;
    SetFont(UseDefaultFont ? Localization::Get_Font_Default() : Localization::Get_Font_Auto(Format_alias));
}

void LocalizationText::CopyFromText(const dataInternalText& data) {
    SetStyle(data.style);
    SetColor(data.color);
    SetText(data.text);
    catchesTaps = data.raycastTarget;
}

void LocalizationText::OnEnable() {
    Text::OnEnable();
    FollowLanguage(*this);
}

void LocalizationText::OnDisable() {
    Text::OnDisable();
    StopFollowingLanguage(*this);
}

}  // namespace zorvan
