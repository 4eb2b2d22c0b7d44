/*
 * Ties the outside addresses and the wait time to their JSON keys in one list.
 */
#include "ZorvanPlugins/Linker/LinkerSettings.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

// The keys are plain strings, separate from the member names: renaming a member leaves existing
// files readable, but a changed key no longer matches what those files contain.
void LinkerSettings::Fields(JsonFields& field) {
    field("SocialInAppPreURL", SocialInAppPreURL);
    field("SocialInAppPostURL", SocialInAppPostURL);
    field("SocialBrowserURL", SocialBrowserURL);
    field("TWInAppURL", TWInAppURL);
    field("TWUsername", TWUsername);
    field("TwitterBrosserURL", TwitterBrosserURL);
    field("AndroidInAppPreURL", AndroidInAppPreURL);
    field("AndroidInAppBundleId", AndroidInAppBundleId);
    field("AndroidBrowserURL", AndroidBrowserURL);
    field("IOSInAppPreURL", IOSInAppPreURL);
    field("IOSInAppId", IOSInAppId);
    field("IOSBrowserURL", IOSBrowserURL);
    field("CookiesAndroid", CookiesAndroid);
    field("CookiesIOS", CookiesIOS);
    field("WaitForSecond", WaitForSecond);
}

}  // namespace zorvan
