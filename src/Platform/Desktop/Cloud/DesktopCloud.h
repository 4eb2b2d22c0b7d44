#pragma once

#include "Platform/Services/CloudCheck.h"
#include "Platform/Services/CrashReporter.h"

namespace zorvan::platform {

/// The desktop's services need nothing installed, so the check always passes.
class DesktopCloudCheck : public CloudCheck {
public:
    void CheckAndFix(Completion<DependencyStatus> done) override;
};

/// Crash reports as lines of the service log.
class LoggedCrashReporter : public CrashReporter {
public:
    void Log(std::string_view line) override;
    void RecordException(std::string_view message, std::string_view stack) override;
};

}  // namespace zorvan::platform
