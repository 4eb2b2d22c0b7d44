#pragma once

#include <string>

namespace zorvan {

class JsonFields;

/// The addresses of the game's outside pages. An app link is a prefix followed by a name.
struct LinkerSettings {
    /// The makers' page on a social network.
    std::string SocialInAppPreURL, SocialInAppPostURL, SocialBrowserURL;
    /// Their page on a short-message network.
    std::string TWInAppURL, TWUsername, TwitterBrosserURL;
    /// The game's page in each store.
    std::string AndroidInAppPreURL = "market://details?id=", AndroidInAppBundleId, AndroidBrowserURL;
    std::string IOSInAppPreURL, IOSInAppId, IOSBrowserURL;
    /// The terms and cookies page.
    std::string CookiesAndroid, CookiesIOS;
    /// How long an app link has to take the player out of the game.
    float WaitForSecond = 1;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
