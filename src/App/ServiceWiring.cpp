/*
 * Fills `platform::services` with the desktop services and empties it again at the end. `Own`
 * keeps each service alive in `owned_` and gives out a plain pointer, so the table itself owns
 * nothing. The order of the lines counts, because a service may use those made before it.
 */
#include "App/ServiceWiring.h"

#include "Platform/Desktop/Accounts/LocalAccount.h"
#include "Platform/Desktop/Cloud/DesktopCloud.h"
#include "Platform/Desktop/Cloud/RemoteDocument.h"
#include "Platform/Desktop/Database/TreeDatabase.h"
#include "Platform/Desktop/Reminders/FileReminders.h"
#include "Platform/Desktop/Reporting/LocalRegion.h"
#include "Platform/Desktop/Reporting/LoggedServices.h"
#include "Platform/Desktop/Sharing/SystemLinks.h"
#include "Platform/Services/Services.h"
#include "Screens/Device/Account/SignInDialog.h"
#include "Screens/Device/Ads/HouseAds.h"
#include "Screens/Device/Sharing/WindowShareSheet.h"

namespace zorvan {

ServiceWiring::ServiceWiring(const Options& options) {
    platform::services.links = Own<platform::SystemLinks>(!options.driven);
    platform::services.share = Own<WindowShareSheet>();
    platform::services.cloudCheck = Own<platform::DesktopCloudCheck>();
    platform::services.crashReporter = Own<platform::LoggedCrashReporter>();
    platform::services.remoteValues = Own<platform::RemoteDocument>(options.remoteConfig);
    platform::services.database = Own<platform::TreeDatabase>(options.database);
    platform::services.signIn = Own<platform::LocalAccount>(&ShowSignInDialog);
    // Under `drive` the reminders get a null notifier, and the desktop's own is not even opened.
    platform::services.reminders =
        Own<platform::FileReminders>(options.driven ? nullptr : platform::OpenDesktopNotifier());
    platform::services.region = Own<platform::LocalRegion>(options.eu);
    platform::services.ads = Own<HouseAds>();
    platform::services.adConsent = Own<platform::LoggedAdConsent>();
    platform::services.analytics = Own<platform::LoggedAnalytics>();
    platform::services.sessionAnalytics = Own<platform::LoggedSessionAnalytics>();
    platform::services.social = Own<platform::LoggedSocial>();
}

// A later service may use an earlier one, so they go from the last to the first; a vector's own
// destructor promises no order. `Runtime` has destroyed the engine by then.
ServiceWiring::~ServiceWiring() {
    while (!owned_.empty()) owned_.pop_back();
    platform::services = {};
}

}  // namespace zorvan
