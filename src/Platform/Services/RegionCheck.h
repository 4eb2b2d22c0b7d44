#pragma once

#include "Platform/Result.h"

namespace zorvan::platform {

/// Where in the world the device is, as far as privacy law cares.
class RegionCheck {
public:
    virtual ~RegionCheck() = default;

    /// Fails when the device cannot tell.
    virtual Result<bool> isEU() = 0;
};

}  // namespace zorvan::platform
