/*
 * Loads the analytics settings and starts a session with them. Initialize asks for the settings,
 * and setSessionAnalytics receives them and logs one message if they are missing or the session
 * fails to start.
 */
#include "ZorvanPlugins/SessionAnalytics/SessionAnalyticsInitializer.h"

#include "Platform/Services/Services.h"
#include "Platform/Services/SessionAnalyticsService.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

Result<> StartSessionWith(const SessionAnalyticsSettings& settings) {
    // A missing key is not an error: the empty result keeps the caller from logging, and the
    // service is not touched.
    if (settings._androidApiKey.empty()) return {};
    platform::SessionAnalyticsService& service = *platform::services.sessionAnalytics;
    // Both options are set before the session starts, so that they apply from its beginning.
    service.SetDebugLog(settings._enableDebugLog);
    service.SetCopyToEngineAnalytics(settings._replicateDataToEngineAnalytics);
    return service.StartSession(settings._iOSApiKey, settings._androidApiKey, settings._sendCrashReports);
}

}  // namespace

void SessionAnalyticsSettings::Fields(JsonFields& field) {
    field("_androidApiKey", _androidApiKey);
    field("_iOSApiKey", _iOSApiKey);
    field("_enableDebugLog", _enableDebugLog);
    field("_sendCrashReports", _sendCrashReports);
    field("_replicateDataToEngineAnalytics", _replicateDataToEngineAnalytics);
}

void SessionAnalyticsInitializer::Initialize(const ZorvanInitParameters& parameters) {
    parameters.ReadyAfterLoading<SessionAnalyticsSettings>("SessionAnalyticsSettings", setSessionAnalytics);
}

void SessionAnalyticsInitializer::setSessionAnalytics(const std::shared_ptr<SessionAnalyticsSettings>& settings) {
    // The null check must come first, as the settings are dereferenced right after it.
    if (!settings || !StartSessionWith(*settings)) Trace::Log("SessionAnalytics resulted in error");
}

}  // namespace zorvan
