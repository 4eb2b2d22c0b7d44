/*
 * Sends the player to an outside page, trying an app link first and a web link second. The openers
 * join the addresses from the settings and hand both to one shared routine, which learns from the
 * pause flag whether the player left the game. The cookies page skips that routine.
 */
#include "ZorvanPlugins/Linker/Linker.h"

#include "Platform/Services/LinkOpener.h"
#include "Platform/Services/Services.h"

namespace zorvan {

void Linker_Template::OPEN_SOCIAL_LINK() {
    if (settings) OpenPage(settings->SocialInAppPreURL + settings->SocialInAppPostURL, settings->SocialBrowserURL);
}

void Linker_Template::OPEN_TWITTER_LINK() {
    if (settings) OpenPage(settings->TWInAppURL + settings->TWUsername, settings->TwitterBrosserURL);
}

void Linker_Template::OPEN_MARKET_LINK() {
    if (settings) OpenPage(settings->AndroidInAppPreURL + settings->AndroidInAppBundleId, settings->AndroidBrowserURL);
}

void Linker_Template::OPEN_COOKIES_LINK() const {
    if (settings) platform::services.links->Open(settings->CookiesAndroid);
}

void Linker_Template::OpenPage(std::string appLink, std::string webLink) {
    Start(OpenShare(std::move(appLink), std::move(webLink), settings->WaitForSecond));
}

Routine Linker_Template::OpenShare(std::string firstURL, std::string secondURL, float wait) {
    // Set before the first wait, so a second tap during a running attempt ends here and opens
    // nothing.
    if (std::exchange(Sharing, true)) co_return;
    // An earlier pause says nothing about this link.
    IsAppLeft = false;
    platform::services.links->Open(firstURL);
    co_await Seconds(wait);
    // A pause during the wait counts as the app having opened, so the web page is left out.
    if (!std::exchange(IsAppLeft, false)) platform::services.links->Open(secondURL);
    Sharing = false;
}

void OpenLinkForGDPR::OpenLink() const {
    if (Linker::i()) Linker::i()->OPEN_COOKIES_LINK();
}

}  // namespace zorvan
