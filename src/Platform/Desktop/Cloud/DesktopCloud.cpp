/*
 * Reports the dependencies as available through the dispatcher, and writes crash lines and
 * exceptions to the service log.
 */
#include "Platform/Desktop/Cloud/DesktopCloud.h"

#include <nlohmann/json.hpp>

#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

void DesktopCloudCheck::CheckAndFix(Completion<DependencyStatus> done) {
    device.dispatcher->Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LoggedCrashReporter::Log(std::string_view line) {
    device.serviceLog->Record("crash", "Log", {{"line", line}});
}

void LoggedCrashReporter::RecordException(std::string_view message, std::string_view stack) {
    // Message and stack go in as separate fields of one entry, so they stay together.
    device.serviceLog->Record("crash", "RecordException", {{"message", message}, {"stack", stack}});
}

}  // namespace zorvan::platform
