/*
 * Decides at start whether the notice shows, and records its dismissal in the current profile.
 * Following the link ends in `CloseCookies` too, so both ways out set `CookiesSeen`.
 */
#include "ZorvanPlugins/Cookies/Cookies.h"

#include "ZorvanPlugins/Ads/EuUserCheck.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Linker/Linker.h"

namespace zorvan {

void Cookies::CloseCookies() {
    if (!CookiesGO->IsActive()) return;
    CookiesGO->SetActive(false);
    if (Profile* profile = GameFlow::CurrentProfile()) profile->CookiesSeen = true;
}

void Cookies::OpenCookiesURL() {
    if (Linker::i()) Linker::i()->OPEN_COOKIES_LINK();
    CloseCookies();
}

void Cookies::OnWake() {
    SingletonNonPersistant::OnWake();
    if (i() != this) Object().Destroy();
}

void Cookies::OnStart() {
    // Without a game flow or a profile there is nowhere to record the dismissal, and the notice
    // stays hidden.
    const Profile* profile = GameFlow::isInstaceNull() ? nullptr : GameFlow::CurrentProfile();
    CookiesGO->SetActive(profile && !profile->CookiesSeen && EuUserCheck::isEuUser());
}

}  // namespace zorvan
