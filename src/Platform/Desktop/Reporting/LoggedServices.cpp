/*
 * Stands in for advertising consent, analytics and social services by writing each call to the
 * service log, with its arguments as JSON, and contacting nobody. The calls are filed under
 * "consent", "analytics" or "social", and the consent entries carry a number that tells the
 * networks apart. Almost nothing is remembered between calls; only the social service notes that
 * it has been initialized.
 */
#include "Platform/Desktop/Reporting/LoggedServices.h"

#include <nlohmann/json.hpp>

#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

void LoggedAdConsent::SetFirstNetworkConsent(bool consent) {
    device.serviceLog->Record("consent", "SetConsent", {{"network", 1}, {"consent", consent}});
}

void LoggedAdConsent::SetSecondNetworkMetadata(bool gdprConsent) {
    device.serviceLog->Record("consent", "SetMetadata", {{"network", 2}, {"consent", gdprConsent}});
}

void LoggedAdConsent::InitializeThirdNetwork() {
    device.serviceLog->Record("consent", "Initialize", {{"network", 3}});
}

void LoggedAdConsent::SetThirdNetworkConsent(bool consent) {
    device.serviceLog->Record("consent", "SetConsent", {{"network", 3}, {"consent", consent}});
}

void LoggedAdConsent::SetFourthNetworkOptions(bool gdprRequired, std::string_view consentString) {
    device.serviceLog->Record("consent", "SetOptions",
                              {{"network", 4}, {"gdprRequired", gdprRequired}, {"consentString", consentString}});
}

void LoggedAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Json arguments = {{"name", name}};
    for (const AnalyticsParameter& parameter : parameters) {
        // A parameter may hold one of several types, and the visitor stores each as its matching
        // JSON type. The "parameters" object comes into being with the first one, so an event
        // without parameters has no such key. Of two with the same name, the last stays.
        std::visit([&](const auto& value) { arguments["parameters"][parameter.name] = value; }, parameter.value);
    }
    device.serviceLog->Record("analytics", "LogEvent", arguments);
}

void LoggedAnalytics::SetCurrentScreen(std::string_view name, std::string_view screenClass) {
    device.serviceLog->Record("analytics", "SetCurrentScreen", {{"name", name}, {"class", screenClass}});
}

void LoggedSessionAnalytics::SetDebugLog(bool enabled) {
    device.serviceLog->Record("analytics", "SetDebugLog", {{"enabled", enabled}});
}

void LoggedSessionAnalytics::SetCopyToEngineAnalytics(bool enabled) {
    device.serviceLog->Record("analytics", "SetCopyToEngineAnalytics", {{"enabled", enabled}});
}

// Succeeds every time. The two strings have no names here because they are left out of the log.
Result<> LoggedSessionAnalytics::StartSession(std::string_view, std::string_view, bool sendCrashReports) {
    device.serviceLog->Record("analytics", "StartSession", {{"sendCrashReports", sendCrashReports}});
    return {};
}

void LoggedSocial::Initialize(Completion<> done) {
    device.serviceLog->Record("social", "Initialize", nullptr);
    // Posted, so that `done` does not run inside the caller's own call. The flag is set first, and
    // `done` already finds the service initialized.
    device.dispatcher->Post([this, done = std::move(done)] {
        initialized_ = true;
        done({});
    });
}

void LoggedSocial::ActivateApp() {
    device.serviceLog->Record("social", "ActivateApp", nullptr);
}

void LoggedSocial::LogAppEvent(std::string_view name, std::optional<float> value,
                               const std::map<std::string, std::string>& parameters) {
    Json arguments = {{"name", name}, {"parameters", parameters}};
    // An event without a value has no "value" key, which keeps it apart from one whose value is 0.
    // The parameters are logged even when there are none, as an empty object.
    if (value) arguments["value"] = *value;
    device.serviceLog->Record("social", "LogAppEvent", arguments);
}

}  // namespace zorvan::platform
