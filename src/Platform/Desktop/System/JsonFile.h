#pragma once

#include <functional>

#include "Platform/FileSystem.h"
#include "Platform/Json.h"

namespace zorvan::platform {

/// Shows a service's own file to `read`. A missing file is passed over; so is a damaged one, or one that `read` finds
/// of another shape, after a warning.
void ReadJsonFile(const Path& path, const std::function<void(const Json&)>& read);
/// Replaces the file in one step.
Result<> WriteJsonFile(const Path& path, const Json& content);

}  // namespace zorvan::platform
