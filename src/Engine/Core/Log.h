#pragma once

#include <string_view>

namespace zorvan {

/// The engine's own log.
struct Log {
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    /// Logs the exception being handled.
    static void CurrentException(std::string_view where);
};

/// Runs `work`; an exception is logged and goes no further.
void Guarded(std::string_view where, auto&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace zorvan
