/*
 * Hands lines and their severity to the device's log, and drops them while the device has none.
 */
#include "Engine/Core/Log.h"

#include <exception>

#include <fmt/core.h>

#include "Platform/Device.h"
#include "Platform/Logs.h"

namespace zorvan {
namespace {

void WriteLine(platform::Severity severity, std::string_view line) {
    if (platform::device.log) platform::device.log->Write(severity, line);
}

}  // namespace

void Log::Info(std::string_view line) {
    WriteLine(platform::Severity::Info, line);
}
void Log::Warning(std::string_view line) {
    WriteLine(platform::Severity::Warning, line);
}
void Log::Error(std::string_view line) {
    WriteLine(platform::Severity::Error, line);
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrowing recovers the type of the exception in flight; called outside a catch block,
        // this would terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("Exception in {}: {}", where, exception.what()));
    } catch (...) {
        // What is not a std::exception offers no text.
        Error(fmt::format("Exception in {}", where));
    }
}

}  // namespace zorvan
