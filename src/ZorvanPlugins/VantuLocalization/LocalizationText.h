#pragma once

#include <string>

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

/// A snapshot of how a text is set up.
struct dataInternalText {
    explicit dataInternalText(const Text& source)
        : text(source.GetText()), style(source.Style()), color(source.GetColor()), raycastTarget(source.catchesTaps) {}

    std::string text;
    /// The font, size, best fit, alignment, wrapping, spacing and tags.
    TextStyle style;
    Color color;
    bool raycastTarget;
};

/// A text that shows the translation of its key in the language's font, and follows the language while it is enabled.
/// Without a key it keeps the text it is given, and only its font follows.
class LocalizationText : public Text {
public:
    /// A `text` in angle brackets, such as "<PLAY>", becomes the key.
    explicit LocalizationText(std::string text = {}, TextStyle style = {}, Color color = {});

    std::string Key;
    /// Takes the preferences' default font instead of the format's.
    bool UseDefaultFont = false;
    /// Off: the font of the style stays.
    bool UseAutoFont = true;
    std::string Format_alias = "default";
    bool ForceAllCaps = false;
    /// Raised with the shown text whenever that is laid out anew.
    Event<const std::string&> OnTranslated;

    void Translate(Language ToLanguage = Language::Unknown);
    /// Takes `key` as its own first, if the tables have it.
    void Translate(std::string_view key, Language ToLanguage = Language::Unknown);
    void SetMyFont();
    void CopyFromText(const dataInternalText& data);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnLaidOut() override { OnTranslated.Raise(GetText()); }
    /// Laid out as soon as it changes, drawn or not: its listeners hear of it at once, and a pop-up that opens for the
    /// first time finds its texts measured.
    bool AwaitsLayout() const override { return true; }
};

}  // namespace zorvan
