#pragma once

#include <string>

namespace zorvan::platform {

/// Hands an address to the browser, or to the app that owns its scheme.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace zorvan::platform
