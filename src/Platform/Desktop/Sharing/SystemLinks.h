#pragma once

#include "Platform/Services/LinkOpener.h"

namespace zorvan::platform {

/// Writes each link to the service log and, if it `opens`, hands it to the desktop.
class SystemLinks : public LinkOpener {
public:
    explicit SystemLinks(bool opens) : opens_(opens) {}

    void Open(const std::string& url) override;

private:
    bool opens_;
};

}  // namespace zorvan::platform
