#pragma once

#include <cstddef>
#include <string>

#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// Reads whatever a path names, a pipe or a device as well as a file, as a download is read: no more than `maxBytes`,
/// and no longer than `seconds`, so that a pipe with no end or with a silent writer holds nobody up for good. It
/// blocks, so it belongs on a background thread.
Result<std::string> ReadWithin(const Path& path, std::size_t maxBytes, float seconds);

}  // namespace zorvan::platform
