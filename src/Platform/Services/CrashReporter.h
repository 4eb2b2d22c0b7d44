#pragma once

#include <string_view>

namespace zorvan::platform {

/// Takes what went wrong on a player's device to the developers. Safe on any thread.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Log(std::string_view line) = 0;
    /// Records an exception that the game survived.
    virtual void RecordException(std::string_view message, std::string_view stack) = 0;
};

}  // namespace zorvan::platform
