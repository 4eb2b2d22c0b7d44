#pragma once

#include "Platform/Services/AdConsent.h"
#include "Platform/Services/AnalyticsService.h"
#include "Platform/Services/SessionAnalyticsService.h"
#include "Platform/Services/SocialService.h"

/// The services that only take reports. On the desktop each call is a line in the service log and goes nowhere else.
namespace zorvan::platform {

class LoggedAdConsent : public AdConsent {
public:
    void SetFirstNetworkConsent(bool consent) override;
    void SetSecondNetworkMetadata(bool gdprConsent) override;
    void InitializeThirdNetwork() override;
    void SetThirdNetworkConsent(bool consent) override;
    void SetFourthNetworkOptions(bool gdprRequired, std::string_view consentString) override;
};

class LoggedAnalytics : public AnalyticsService {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetCurrentScreen(std::string_view name, std::string_view screenClass) override;
};

class LoggedSessionAnalytics : public SessionAnalyticsService {
public:
    void SetDebugLog(bool enabled) override;
    void SetCopyToEngineAnalytics(bool enabled) override;
    /// The keys stay out of the log.
    Result<> StartSession(std::string_view iosKey, std::string_view androidKey, bool sendCrashReports) override;
};

class LoggedSocial : public SocialService {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(Completion<> done) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> value,
                     const std::map<std::string, std::string>& parameters) override;

private:
    bool initialized_ = false;
};

}  // namespace zorvan::platform
