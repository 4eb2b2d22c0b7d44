#pragma once

#include <string>

#include "Platform/FileSystem.h"

namespace zorvan::platform {

struct SharedContent {
    std::string subject, title, text;
    /// A picture to attach, or empty.
    Path file;
};

/// The phone's way of passing something on to another app. The game never learns what the player chose.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Open(const SharedContent& content) = 0;
};

}  // namespace zorvan::platform
