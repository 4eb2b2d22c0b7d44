#pragma once

#include <memory>
#include <string>

#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/Linker/LinkerSettings.h"

namespace zorvan {

class Linker;

/// Opens the game's outside pages: in their own app where there is one, or else in the browser. Without settings it
/// opens nothing.
class Linker_Template : public SingletonNonPersistant<Linker> {
public:
    static constexpr auto prefsPathFromResources = "LinkerSettings";

    std::shared_ptr<LinkerSettings> settings;

    void OPEN_SOCIAL_LINK();
    void OPEN_TWITTER_LINK();
    void OPEN_MARKET_LINK();
    /// At once, in the browser.
    void OPEN_COOKIES_LINK() const;

    /// The store's web page, which is the link that players share.
    std::string AndroidBrowserURL() const { return settings ? settings->AndroidBrowserURL : ""; }

    /// Opens `firstURL`, and `secondURL` too when the player is still here after `wait`. One attempt runs at a time.
    Routine OpenShare(std::string firstURL, std::string secondURL, float wait);

    void OnPause(bool paused) override { IsAppLeft |= paused; }

private:
    void OpenPage(std::string appLink, std::string webLink);

    bool Sharing = false, IsAppLeft = false;
};

class Linker : public Linker_Template {};

/// For a button that leads to the terms.
class OpenLinkForGDPR : public Component {
public:
    void OpenLink() const;
};

}  // namespace zorvan
