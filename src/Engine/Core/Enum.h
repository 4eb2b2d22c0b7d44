#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// The names of enumerators, read from the compiler. Covers the values 0 to 47.
namespace zorvan {
namespace detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // The signature holds "Value = Scope::Name;" for an enumerator and "Value = (Scope)7;" for any other number.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view{} : text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, 48>{});

}  // namespace detail

/// Empty for a value outside the enumeration.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::EnumeratorNames<Enum>.size() ? detail::EnumeratorNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr bool IsEnumerator(Enum value) {
    return !EnumName(value).empty();
}

/// All enumerators, by rising value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (std::size_t index = 0; index < detail::EnumeratorNames<Enum>.size(); ++index) {
        if (IsEnumerator(static_cast<Enum>(index))) values.push_back(static_cast<Enum>(index));
    }
    return values;
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace zorvan
