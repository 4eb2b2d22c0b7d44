#pragma once

namespace zorvan::platform {

class AdConsent;
class AdService;
class AnalyticsService;
class CloudCheck;
class CrashReporter;
class Database;
class LinkOpener;
class RegionCheck;
class Reminders;
class RemoteValues;
class SessionAnalyticsService;
class ShareSheet;
class SignIn;
class SocialService;

/// The outside services. The app fills in every member before the first frame and owns the objects.
struct Services {
    AdConsent* adConsent = nullptr;
    AdService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    CloudCheck* cloudCheck = nullptr;
    CrashReporter* crashReporter = nullptr;
    Database* database = nullptr;
    LinkOpener* links = nullptr;
    RegionCheck* region = nullptr;
    Reminders* reminders = nullptr;
    RemoteValues* remoteValues = nullptr;
    SessionAnalyticsService* sessionAnalytics = nullptr;
    ShareSheet* share = nullptr;
    SignIn* signIn = nullptr;
    SocialService* social = nullptr;
};

/// The services of this process. Tests swap single members.
inline Services services;

}  // namespace zorvan::platform
