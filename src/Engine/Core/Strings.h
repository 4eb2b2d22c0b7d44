#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zorvan {

/// The pieces between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
/// Without white space at either end.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// The whole text, give or take white space, as a 32-bit decimal integer.
std::optional<int> ParseInt(std::string_view text);

/// The code points of UTF-8 text, each as its bytes.
std::vector<std::string_view> CodePoints(std::string_view text);
/// UTF-8 text in capitals, in any script that has them.
std::string ToUpper(std::string_view text);

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments);

/// Fills "{0}", "{1}", ... in a pattern that is only known at run time. A malformed pattern comes back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArguments(pattern, fmt::make_format_args(args...));
}

}  // namespace zorvan
