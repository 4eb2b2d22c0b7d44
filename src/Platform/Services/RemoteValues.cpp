/*
 * Reads the text of a remote value as a truth value or a number, and gives nothing when the text
 * as a whole does not fit.
 */
#include "Platform/Services/RemoteValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zorvan::platform {
namespace {

// "12" gives 12, but "12px" stops before the end and gives nothing, as do empty text, a leading
// space or plus sign, and a number out of range.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<bool> RemoteValue::AsBool() const {
    std::string word = text;
    // The letter goes in as unsigned char because `tolower` is undefined for negative values,
    // which bytes beyond ASCII can be.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsInteger() const {
    return WholeNumber<std::int64_t>(text);
}

std::optional<double> RemoteValue::AsDouble() const {
    return WholeNumber<double>(text);
}

}  // namespace zorvan::platform
