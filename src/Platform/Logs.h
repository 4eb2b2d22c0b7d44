#pragma once

#include <string_view>

#include "Platform/Json.h"

namespace zorvan::platform {

enum class Severity { Info, Warning, Error };

/// The engine's own log. Safe on any thread.
class EngineLog {
public:
    virtual ~EngineLog() = default;

    virtual void Write(Severity severity, std::string_view line) = 0;
};

/// One line of JSON for each call to an outside service. Safe on any thread.
class ServiceLog {
public:
    virtual ~ServiceLog() = default;

    /// The members of `arguments` (an object, or null for none) follow "time", "service" and "call". No secrets.
    virtual void Record(std::string_view service, std::string_view call, const Json& arguments) = 0;
};

}  // namespace zorvan::platform
