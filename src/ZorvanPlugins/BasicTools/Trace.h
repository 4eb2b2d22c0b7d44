#pragma once

#include <string_view>

#include "Engine/Core/Strings.h"

namespace zorvan {

/// The game's log. Information is dropped; warnings and errors go to the crash reports with the caller's stack.
struct Trace {
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    /// The same with "{0}", "{1}", ... filled in.
    static void LogFormat(std::string_view, const auto&...) {}
    static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Format(format, args...)); }
    static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Format(format, args...)); }
};

}  // namespace zorvan
