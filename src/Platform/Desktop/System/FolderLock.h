#pragma once

#include "Platform/Desktop/System/Descriptor.h"
#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// Creates the data folder and keeps other games out of it while the descriptor is open. Fails when the folder
/// cannot be written to or is in use.
Result<Descriptor> LockDataFolder(const Path& folder);

}  // namespace zorvan::platform
