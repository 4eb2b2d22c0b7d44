#pragma once

#include <string>

#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

inline std::string InCapitals(const std::string& text, Language language = Localization::SelectedLanguage()) {
    // The Turkish i keeps its dot.
    return ToUpper(language == Language::Turkish ? ReplaceAll(text, "i", "İ") : text);
}

}  // namespace zorvan
