/*
 * Ties the members of the preferences and font formats to their JSON names, which stored settings
 * depend on.
 */
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void fontformatWrapper::Fields(JsonFields& field) {
    field("formatAlias", formatAlias);
    field("fonts", fonts);
}

void LocalizationPrefs::Fields(JsonFields& field) {
    field("useSystemDefault", useSystemDefault);
    field("defaultLanguage", defaultLanguage);
    field("DefaultFont", DefaultFont);
    field("FontFormats", FontFormats);
    field("LocalizationCSV", LocalizationCSV);
    field("LocalizationCSV_Child", LocalizationCSV_Child);
    field("selectedLanguage", selectedLanguage);
    // Must follow the field's own line, so that a value just read that is no enumerator is
    // replaced by English.
    if (!IsEnumerator(selectedLanguage)) selectedLanguage = Language::English;
}

}  // namespace zorvan
