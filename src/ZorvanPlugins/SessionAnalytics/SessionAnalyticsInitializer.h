#pragma once

#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

struct SessionAnalyticsSettings {
    /// Without an Android key the service is not used, on any platform.
    std::string _androidApiKey, _iOSApiKey;
    bool _enableDebugLog = false, _sendCrashReports = false, _replicateDataToEngineAnalytics = false;

    void Fields(JsonFields& field);
};

/// Starts a session of the second analytics service. A failure costs that session and nothing else.
class SessionAnalyticsInitializer : public Module<SessionAnalyticsInitializer> {
public:
    static constexpr auto Name = "SessionAnalytics";
    static constexpr auto ScriptingSymbol = "Z_SAN";

    void Initialize(const ZorvanInitParameters& parameters) override;

private:
    static void setSessionAnalytics(const std::shared_ptr<SessionAnalyticsSettings>& settings);
};

}  // namespace zorvan
