#pragma once

#include <string_view>

#include "Platform/Result.h"

namespace zorvan::platform {

/// The second analytics service, which measures sessions by itself once it has been started.
class SessionAnalyticsService {
public:
    virtual ~SessionAnalyticsService() = default;

    virtual void SetDebugLog(bool enabled) = 0;
    virtual void SetCopyToEngineAnalytics(bool enabled) = 0;
    virtual Result<> StartSession(std::string_view iosKey, std::string_view androidKey, bool sendCrashReports) = 0;
};

}  // namespace zorvan::platform
