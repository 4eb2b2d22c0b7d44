#pragma once

#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

class JsonFields;

using FontLanguage_Dictionary = SerializableDictionary<Language, std::string>;

/// A font for each language, under the alias by which texts ask for them.
struct fontformatWrapper {
    std::string formatAlias = "default";
    FontLanguage_Dictionary fonts;

    void Fields(JsonFields& field);
};

using SerializableDictionaryFormat = SerializableDictionary<std::string, fontformatWrapper>;

/// The settings of the localization module.
struct LocalizationPrefs {
    static constexpr auto prefsPathFromResources = "LocalizationPrefs";
    static constexpr auto TemplateTable = "Localization_Template", ChildTable = "Localization_Child";

    /// A new profile gets the device's language, if the tables have it.
    bool useSystemDefault = false;
    /// Lends its font to the languages that a format lacks.
    Language defaultLanguage = Language::English;
    std::string DefaultFont;
    std::vector<fontformatWrapper> FontFormats;
    /// Tables to read in place of the usual two, by their names in "Texts".
    std::string LocalizationCSV, LocalizationCSV_Child;
    /// For this run only: the profile holds the lasting choice.
    Language selectedLanguage = Language::English;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
