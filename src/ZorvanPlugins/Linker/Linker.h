#pragma once

#include <memory>
#include <string>

#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class JsonFields;
class Linker;

/// The addresses of the game's outside pages.
struct LinkerSettings {
    /// The terms and cookies page.
    std::string CookiesAndroid;

    void Fields(JsonFields& field);
};

/// Opens the game's outside pages.
class Linker_Template : public Component, public HasInstance<Linker> {
public:
    static constexpr auto prefsPathFromResources = "LinkerSettings";

    std::shared_ptr<LinkerSettings> settings;

    void OPEN_COOKIES_LINK() const;
};

class Linker : public Linker_Template {};

/// For a button that leads to the terms.
class OpenLinkForGDPR : public Component {
public:
    void OpenLink() const;
};

}  // namespace zorvan
