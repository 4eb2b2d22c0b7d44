#pragma once

#include <string>
#include <string_view>

#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

/// A text that may be a key. It reads as its translation when it is one, and as itself otherwise. Settings hold it as
/// a plain string.
struct LocalizableString {
    std::string value;
    bool translatable = false;

    LocalizableString() = default;
    LocalizableString(std::string value, bool translatable) : value(std::move(value)), translatable(translatable) {}
    LocalizableString(std::string text)
        : value(std::move(text)), translatable(value.find('<') != value.npos && value.find('>') != value.npos) {}
    LocalizableString(const char* text) : LocalizableString(std::string(text ? text : "")) {}

    std::string GetString() const { return translatable ? Localization::TranslateNoError(value) : value; }
    operator std::string() const { return GetString(); }
    bool operator==(std::string_view text) const { return value == text; }

    static LocalizableString FromText(std::string_view text) { return std::string(text); }
    const std::string& ToText() const { return value; }
};

}  // namespace zorvan
